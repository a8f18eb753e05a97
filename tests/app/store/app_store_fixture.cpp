/*
 * Lets tests run the app's store and whole games with no real screens. Onlooker takes the place of
 * the screens: it notes each event as a short text and answers those the game waits on, while its
 * Table does the same for the animations and the human player's cards. AppStore sets the store up
 * and steps time until a condition holds. StartStore has to come before StartGame, which asks the
 * store for its state.
 */
#include "app/store/app_store_fixture.h"

#include "progression/levels/level_manager.h"
#include "rewards/avatars/avatar_manager.h"
#include "rewards/themes/themes_manager.h"

namespace spades {
namespace {

std::string Describe(IFluxEvent event) {
    if (const auto* push = event.As<PushScreenEvent>())
        return Format("{0}@{1}", push->ScreenID, push->Layer);
    if (const auto* pop = event.As<PopScreenToEvent>())
        return Format("back to {0}", pop->ScreenID);
    if (const auto* wands = event.As<AddMagicWandsEvent>())
        return Format("wands {0}", wands->Wands);
    if (const auto* item = event.As<ThrowItemEvent>())
        return Format("throw {0}", item->Data.value().Id);
    if (event.Is<ChangedThemeEvt>())
        return "changed theme";
    if (event.Is<GameLeftEvent>())
        return "left the game";
    if (event.Is<ThemeBoughtEvt, AvatarPurchasedEvent, UserBoughtConsumableInAppEvent>())
        return "bought";
    return "other";
}

} // namespace

void Onlooker::Refresh(IFluxEvent event) {
    if (event.IsNull())
        return;
    // Noted before it is answered, so that events caused by the answer come later in the list.
    _Heard.push_back(Describe(event));
    if (const auto* created = event.As<GameStoreCreatedEvent>()) {
        // Answers still pending for the previous game must not reach the new one.
        _Table.StopAll();
        created->Store->RegisterObserver(&_Table);
    } else if (const auto* push = event.As<PushScreenEvent>()) {
        OnPush(*push);
    }
}

// A message payload counts as a dialog whatever the screen is. Bids are answered even when Plays
// is off, with the first of the bids the game worked out itself; going on to the next round needs
// Plays.
void Onlooker::OnPush(const PushScreenEvent& push) {
    if (const auto* dialog = std::any_cast<UIMessageData>(&push.Payload))
        Dialog = *dialog;
    else if (push.ScreenID == ScreenIDs::Bid)
        Dispatcher::Dispatch(BidAnnouncedEvent{HumanSeat, GameStore::Instance()->Game().AIBids().value()[0]});
    else if (push.ScreenID == ScreenIDs::EndRound && Plays)
        After(0.5, [] { Dispatcher::Dispatch(NextRoundEvent{}); });
}

void Onlooker::Table::Refresh(IFluxEvent event) {
    const auto* change = event.As<ChangeGamePhaseEvent>();
    if (change && change->Phase == EGamePhase::PickDeck)
        Dispatcher::Dispatch(CardsCreatedEvent{});
    else if (change && change->Phase == EGamePhase::EndRound)
        After(1, [] { Dispatcher::Dispatch(RoundAnimCompletedEvent{}); });
    else if (event.Is<CardDealStartEvent>())
        After(1, [] { Dispatcher::Dispatch(CardDealFinishEvent{}); });
    else if (event.Is<StartPlayerTurnEvent, GameLoadedEvent>() && Plays)
        After(0.1, [] {
            // The game is looked up when the delay is over, not when the event came, since the
            // turn may have passed by then.
            const Game& game = GameStore::Instance()->Game();
            if (game.IsToPlay(HumanSeat))
                Dispatcher::Dispatch(CardPlayedEvent{HumanSeat, game.LegalPlays(HumanSeat).front()});
        });
}

void AppStore::StartStore() {
    Tamsel::StartSession();
    LevelManager::Initialize();
    Node::Create("SpadesStore").Add<SpadesStore>().RegisterObserver(&Screens());
    AvatarManager::Instance().Init();
    ThemesManager::Instance().Init();
}

void AppStore::StartGame(EGameMode mode) {
    Dispatcher::Dispatch(StartNewGameEvent{mode});
    // The condition is tested before the first step, so the dispatch must already have marked the
    // store as starting when it returns; otherwise this would end at once.
    RunUntil([] { return !Store().IsStartingGame(); });
}

void AppStore::RunUntil(const std::function<bool()>& done) {
    // The hour is counted on the app's own clock, so a condition that never comes true ends in an
    // error and not in an endless loop.
    for (const double deadline = Time().Now() + 3600; !done(); Step())
        if (Time().Now() > deadline)
            throw Error("Waited an hour in vain");
}

void AppStore::RunToHumanTurn() {
    // Plays stays off afterwards, so the test itself has to play the human's cards from here on.
    Screens().Plays = false;
    RunUntil([] { return Store().CurrentGame() && TheGame().IsToPlay(HumanSeat); });
    Advance(0.5);
    Screens().Heard();
}

} // namespace spades
