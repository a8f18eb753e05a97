/*
 * Turns events from two stores into the game events the triggers know and offers each one to the
 * bots, held back by a global and a per-bot cooldown. Refresh is the way in: it maps the event,
 * has OnGameEventChanged try the bots in seat order, then passes the event to the bots so that
 * triggers set aside can reset. The rules are loaded once, at construction, and shared with the
 * bots by reference.
 */
#include "game/reactions/reaction_manager.h"

#include "app/model/app_events.h"
#include "base/log.h"
#include "foundation/assets/asset_bundle_manager.h"
#include "foundation/flux/dispatcher.h"
#include "game/model/game_events.h"
#include "game/rules/list_shuffle.h"

namespace spades {
namespace {

constexpr float kShortestDelay = 0.7f;
constexpr float kLongestDelay = 1;
constexpr int kSecondReactionPercent = 10;
constexpr int kMostReactionsPerEvent = 2;
constexpr int kObservedStores[] = {StoreIDs::Game, StoreIDs::Spades};

// Without their rules the bots keep a straight face.
ReactionRuleSet LoadRuleSet() {
    ReactionRuleSet rules;
    TryOrLog([&] { rules = LoadData<ReactionRuleSet>(DataConstants::GameBundle, ReactionRuleSet::kAssetName); });
    return rules;
}

// Anything unmatched gives None, where Refresh stops. A settings change ends that way, after it
// has moved the enabled flag.
EReactionGameEvent GameEventOf(IFluxEvent event) {
    using enum EReactionGameEvent;
    if (event.Is<CardAddedToTrickEvent>())
        return OnCardPlayed;
    if (event.Is<ThrowItemEvent>())
        return OnItemThrown;
    if (event.Is<TrickCollectedEvent>())
        return OnTrickCompleted;
    if (event.Is<RoundStatsCalculatedEvent>())
        return OnRoundCompleted;
    if (event.Is<PlayerTakingTooLongEvent>())
        return OnWaitingForPlayer;
    return event.Is<GameWon, GameLost>() ? OnGameCompleted : None;
}

} // namespace

ReactionManager::ReactionManager(const GameState& game, bool enabled) : ReactionManager(game, enabled, LoadRuleSet()) {}

// The bots hold a reference to _RuleSet, so it must be filled before they are made. It is declared
// ahead of _Bots and therefore also outlives them.
ReactionManager::ReactionManager(const GameState& game, bool enabled, ReactionRuleSet ruleSet)
    : _Game(game), _Enabled(enabled), _RuleSet(std::move(ruleSet)) {
    std::vector personalities{EPersonalityType::Competitive, EPersonalityType::Friendly, EPersonalityType::Reserved};
    SeededRandom random = NewReactionRandom(0);
    ListExtensions::Shuffle(personalities, random);
    for (int seat = LeftSeat; seat <= RightSeat; ++seat)
        _Bots.emplace_back(seat, personalities[seat - LeftSeat], _RuleSet);
    for (int id : kObservedStores)
        if (IStore* store = Dispatcher::GetStore(id))
            store->RegisterObserver(this);
}

void ReactionManager::Release() {
    _Enabled = false;
    for (ReactionBot& bot : _Bots)
        bot.StopAll();
    for (int id : kObservedStores)
        if (IStore* store = Dispatcher::GetStore(id))
            store->UnregisterObserver(this);
}

void ReactionManager::Refresh(IFluxEvent event) {
    if (!_Enabled)
        return;
    if (const auto* change = event.As<ChangeConfigSettingEvent>(); change && change->Setting == ESetting::ShowReactions)
        _Enabled = change->On;
    const EReactionGameEvent gameEvent = GameEventOf(event);
    if (gameEvent == EReactionGameEvent::None)
        return;
    // Trying comes first and resetting second. The reset must not depend on the outcome: it also
    // runs when a cooldown ended the attempt early.
    OnGameEventChanged(gameEvent);
    for (ReactionBot& bot : _Bots)
        bot.OnGameEvent(gameEvent);
}

void ReactionManager::OnGameEventChanged(EReactionGameEvent event) {
    const double now = Time().Now();
    // Both kinds of last time start at 0. With the clock at 10 the global wait of 6 is over, but
    // each bot still sits out its own 15.
    if (now - _GlobalLastReactionTime < kGlobalCooldown)
        return;
    SharedRandom() = NewReactionRandom(static_cast<std::int64_t>(now));
    int count = 0;
    for (ReactionBot& bot : _Bots) {
        if (now - bot.LastReactionTime() < kBotCooldown)
            continue;
        const float delay = SharedRandom().Range(kShortestDelay, kLongestDelay);
        // The bot that was left waiting for a second voice last time reacts this once without using up the turn.
        if (!bot.TryExecuteReaction(event, _Game, delay) || bot.Id() == _LastReactionBotId)
            continue;
        _GlobalLastReactionTime = now;
        // The count rises only when the roll passes. A first roll of 4 makes it 1 and the loop
        // goes on; for a second voice it would become 2, so the turn ends whatever the roll.
        const bool invitesAnother =
            SharedRandom().Next(100) < kSecondReactionPercent && ++count < kMostReactionsPerEvent;
        _LastReactionBotId = invitesAnother ? bot.Id() : 0;
        if (!invitesAnother)
            return;
    }
}

} // namespace spades
