/*
 * Connects the push service to the game. Init starts the dependency check, whose result decides
 * the state; SetupMessaging then connects the handlers for messages and tokens. A message is
 * turned into OpenAppParams, a token goes on to the back-end client, and links are collected in a
 * list. The custom keys are separate from this and only pass a game's values to the analytics
 * manager.
 */
#include "services/notifications/firebase_manager.h"

#include "base/text.h"
#include "game/rules/game_state.h"
#include "platform/telemetry/analytics_service.h"
#include "services/analytics/analytics_manager.h"
#include "services/backend/game_services_tracker.h"

#include <fmt/format.h>

namespace spades {
namespace {

std::optional<IOpenParams> OpenParamsOf(const PushMessage& message) {
    // A missing key reads as empty text, so the parsing below needs no check of its own.
    const auto text = [&](const char* key) { return message.contains(key) ? message.at(key) : std::string(); };
    const std::optional<int> type = ParseInt(text("messageType"));
    if (!type)
        return std::nullopt;

    switch (static_cast<MessageType>(*type)) {
    case MessageType::Daily:
        return DailyParams();
    case MessageType::Offer:
        // Coins win over wands. With coins "500" and wands "3" the offer has 500 coins and the
        // wands are not read; without a readable coins value it has 3 wands, and with neither it
        // is still an offer, of 0 wands.
        if (const std::optional<int> coins = ParseInt(text("coins")))
            return OfferParams{.Coins = *coins};
        return OfferParams{.Wands = ParseInt(text("wands")).value_or(0)};
    case MessageType::Theme:
        return ThemeParams{text("themeID")};
    case MessageType::Missions:
        return MissionParams();
    // A number without a case here opens nothing, so a new message type needs its own case.
    default:
        return std::nullopt;
    }
}

void SetKey(std::string_view key, const auto& value) {
    AnalyticsManager::SetCustomKey(key, TextOf(value));
}

} // namespace

void FirebaseManager::Init() {
    _State = FirebaseStateType::Loading;
    StartRoutine(CheckDependencies());
}

Routine FirebaseManager::CheckDependencies() {
    const bool available = co_await Messaging().CheckDependencies();
    // Leaves Loading on either outcome, since start-up waits for that. Only a service that is
    // available gets analytics collection and the link handler.
    _State = available ? FirebaseStateType::Initialized : FirebaseStateType::FailedInitialization;
    if (available) {
        AnalyticsService::Current().SetCollectionEnabled(true);
        Messaging().OnDynamicLink.Connect(*this, [this](const std::string& url) { OnDynamicLink(url); });
    }
}

void FirebaseManager::SetupMessaging() {
    if (_State == FirebaseStateType::FailedInitialization)
        return;
    // Both handlers are connected before registration is enabled, so that a token or message that
    // follows from it finds a listener.
    Messaging().OnMessage.Connect(*this, [this](const PushMessage& message) { OnMessageReceived(message); });
    Messaging().OnToken.Connect(*this, [this](const std::string& token) { OnTokenReceived(token); });
    Messaging().EnableTokenRegistration();
}

void FirebaseManager::RequestPushNotificationPermission() {
    if (_State == FirebaseStateType::Initialized)
        StartRoutine(AskPermission());
}

Routine FirebaseManager::AskPermission() {
    co_await Messaging().RequestPermission();
    // Runs once the player has answered, whatever the answer was, because the result of the
    // request is not looked at.
    Messaging().EnableTokenRegistration();
}

Routine FirebaseManager::GetTokenAsync() {
    const std::string token = co_await Messaging().GetToken();
}

void FirebaseManager::OnTokenReceived(const std::string& token) {
    _Token = token;
    GameServicesTracker::OnPushTokenChanged(token);
}

void FirebaseManager::OnMessageReceived(const PushMessage& message) {
    // A message that cannot be read leaves the parameters of an earlier one in place; one that can
    // be read replaces them.
    if (std::optional<IOpenParams> params = OpenParamsOf(message))
        OpenAppParams = std::move(params);
}

void FirebaseManager::OnDynamicLink(const std::string& url) {
    // A link that arrives again is kept once, at its first position. The comparison is exact, so
    // two spellings of one address are two entries.
    if (!url.empty() && std::ranges::count(_ReceivedUrls, url) == 0)
        _ReceivedUrls.push_back(url);
}

void FirebaseManager::SetGameCustomKey(const GameState* game) {
    if (!game)
        return;
    // The word stays in front when cards follow, so a report with "Empty " and nothing after it
    // means no discards.
    std::string discarded = "Empty ";
    for (const Card card : game->DiscardedCards())
        discarded += card.ToString() + " ";

    SetKey("Deck ID", game->Seed());
    for (int seat = 1; seat <= SeatCount; ++seat)
        SetKey(Format("P{0} State", seat), game->GetPlayer(seat));
    SetKey("Current Trick", game->CurrentTrick().IsEmpty() ? "Empty" : game->CurrentTrick().ToString());
    SetKey("Starting Player", game->StartingPlayerId());
    SetKey("Discarded Cards", discarded);
    // One more than the rounds on the list: with 3 rounds listed the report says 4, and in a new
    // game 1.
    SetKey("Round Num", game->Rounds().size() + 1);
    SetKey("MercyRule", game->MercyRule());
    SetKey("WinScore", game->WinScore());
    SetKey("NilPoints", game->NilPoints());
    SetKey("SandBagPoints", game->SandBagPoints());
    SetKey("Team1", game->Team1());
    SetKey("Team2", game->Team2());
    SetKey("CurrentPlayer", game->CurrentPlayerId());
    SetKey("GamePhase", game->GamePhase());
    SetKey("GameMode", game->GameMode());
}

void FirebaseManager::SetCustomKeyGameTime() {
    // Three decimals, so 12.34567 is reported as "12.346".
    SetKey("GameTime", fmt::format("{:.3f}", Time().RealNow()));
}

} // namespace spades
