#pragma once

#include "platform/messaging/messaging_service.h"

namespace spades {

// Messaging that never leaves the machine. Its token follows from the device's id, and its messages and links are
// whatever was left in the data folder's inbox file, which is delivered once and then removed:
//
//     {"Messages": [{"messageType": "1", "coins": "500"}], "Links": ["https://link.spades.example/gift"]}
class LocalMessagingService : public MessagingService, private Owner {
public:
    static constexpr const char* kInboxFileName = "push_inbox.json";

    Task<bool> CheckDependencies() override;
    void EnableTokenRegistration() override;
    Routine RequestPermission() override;
    Task<std::string> GetToken() override;

private:
    Routine Register();
    void DeliverInbox();

    bool _Registered = false;
};

} // namespace spades
