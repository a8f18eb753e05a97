#pragma once

#include "engine/signal.h"

#include <map>
#include <string>

namespace spades {

// The data that a push message carries.
using PushMessage = std::map<std::string, std::string>;

// The outside service that pushes messages and dynamic links to the game. Its signals are raised on the main thread.
class MessagingService {
public:
    virtual ~MessagingService() = default;

    // Whether the service can be used on this device.
    virtual Task<bool> CheckDependencies() = 0;
    // From now on the service hands over its token, and the messages that wait for the game.
    virtual void EnableTokenRegistration() = 0;
    virtual Routine RequestPermission() = 0;
    virtual Task<std::string> GetToken() = 0;

    Signal<const std::string&> OnToken;
    Signal<const PushMessage&> OnMessage;
    Signal<const std::string&> OnDynamicLink;
};

// The world's messaging service: the local stand-in unless another was installed.
MessagingService& Messaging();

} // namespace spades
