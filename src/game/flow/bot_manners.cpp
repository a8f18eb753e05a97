/*
 * Sets the pace of the bots and carries their results to the table. Waiting times come from the
 * remote configuration: a range to draw from when the bots pass for online players, a fixed time
 * otherwise. A finished choice goes through TakeCard, which logs its faults, and then PlayBotCard,
 * which dispatches the card.
 */
#include "game/flow/bot_manners.h"

#include "app/records/tamsel.h"
#include "engine/world.h"
#include "foundation/flux/dispatcher.h"
#include "foundation/time/time_keeper.h"
#include "game/model/game_events.h"
#include "services/analytics/analytics_manager.h"
#include "services/notifications/firebase_manager.h"

namespace spades {
namespace {

bool PassesForOnline(const GameState& game) {
    return game.GameMode() == EGameMode::Multiplayer && !game.OnlineDisconnect();
}

float DrawTime(float shortest, float longest) {
    // Reseeded from the frame number at each draw, so two draws in one frame with the same limits
    // give the same time.
    SharedRandom() = SeededRandom(static_cast<int>(Time().FrameCount()));
    return SharedRandom().Range(shortest, longest);
}

} // namespace

bool UsesBehaviourTrees() {
    return Tamsel::AI()->ai_version == RC_AI::DefaultAIVersion;
}

float BidResponseTime(const GameState& game) {
    const RC_AI& ai = Tamsel::AI().Value();
    return PassesForOnline(game) ? DrawTime(ai.ai_online_min_bid_time, ai.ai_online_max_bid_time) : ai.ai_bid_time;
}

float PlayResponseTime(const GameState& game, int seat) {
    const RC_AI& ai = Tamsel::AI().Value();
    // With a single card left there is nothing to ponder, so even an online bot takes the fixed
    // time.
    const bool ponders = PassesForOnline(game) && game.GetPlayer(seat).Hand.GetSize() > 1;
    return ponders ? DrawTime(ai.ai_online_min_play_time, ai.ai_online_max_play_time) : ai.ai_play_time;
}

float HintResponseTime() {
    return Tamsel::AI()->ai_play_time;
}

SeededRandom NewBotRandom() {
    return SeededRandom(static_cast<int>(TimeKeeper::UtcNow().Ticks()));
}

void ReportBotFault(const GameState& game, int seat, const std::string& message) {
    FirebaseManager::SetGameCustomKey(&game);
    FirebaseManager::SetCustomKeyGameTime();
    AnalyticsManager::SetCustomKey("AI Player", std::to_string(seat));
    AnalyticsManager::LogException(Error(message));
}

Card TakeCard(const GameState& game, int seat, const BotChoice& choice) {
    for (const std::string& fault : choice.Faults)
        ReportBotFault(game, seat, fault);
    // Throws if the choice holds no card; by then its faults have been reported.
    return choice.Card.value();
}

Routine PlayBotCard(const GameState& game, int seat, Card card) {
    co_await WaitWhile([&game] { return game.GamePhase() == EGamePhase::MagicWand; });
    Dispatcher::Dispatch(CardPlayedEvent{seat, card});
}

} // namespace spades
