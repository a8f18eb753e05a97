#pragma once

#include "foundation/singletons/scene_singleton.h"
#include "platform/messaging/messaging_service.h"
#include "services/notifications/open_params.h"

namespace spades {

class GameState;

enum class FirebaseStateType { Loading, Initialized, FailedInitialization };

// The game's side of the push service: it runs the service's start-up check, hands the push token to the back-end
// client and turns messages into something to open. It also describes a game to the crash reports.
class FirebaseManager : public SceneSingleton<FirebaseManager>, public IInitializableManager {
public:
    // Start-up waits until the state is no longer Loading.
    void Init() override;
    FirebaseStateType State() const { return _State; }

    // Starts listening for the token and for messages, unless the start-up check failed.
    void SetupMessaging();
    void RequestPushNotificationPermission();
    static Routine GetTokenAsync();

    const std::string& Token() const { return _Token; }
    const std::vector<std::string>& ReceivedUrls() const { return _ReceivedUrls; }

    // For those about to report an error. Does nothing without a game.
    static void SetGameCustomKey(const GameState* game);
    static void SetCustomKeyGameTime();

    // Of the last message, until the app store takes it.
    std::optional<IOpenParams> OpenAppParams;

private:
    Routine CheckDependencies();
    static Routine AskPermission();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const PushMessage& message);
    void OnDynamicLink(const std::string& url);

    FirebaseStateType _State = FirebaseStateType::Loading;
    std::string _Token;
    std::vector<std::string> _ReceivedUrls;
};

} // namespace spades
