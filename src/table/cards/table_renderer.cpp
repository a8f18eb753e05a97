/*
 * Turns the game's events into card movements, effects and sounds. Refresh takes each event: it
 * follows a new store, handles themes and sorting by itself, and passes the rest to OnGameEvent
 * only while there is a game. Cards are objects that ObjectOf finds by their value; the hands hold
 * pointers to them, and a played card leaves its hand for its seat's slot. Whatever takes time
 * runs as a routine, and one that needs the game after a wait first checks that the store is still
 * there.
 */
#include "table/cards/table_renderer.h"

#include "app/model/app_events.h"
#include "foundation/assets/asset_bundle_manager.h"
#include "game/flow/game_store.h"
#include "table/audio/audio_manager.h"
#include "table/cards/sword_renderer.h"

namespace spades {
namespace {

constexpr const char* kSpadesBrokenAnim = "Ani_SpadesBroken_3D";
constexpr const char* kMagicWandAnim = "Ani_MagicWandAppearing";
constexpr float kMagicWandSpeed = 2;
// Above the bots' cards and the trick.
constexpr int kEffectLayer = 30;

// In seconds.
constexpr float kFirstDealNotice = 0.2f;
constexpr float kLaterDealNotice = 0.1f;
constexpr float kResumedTrickDelay = 0.05f;
constexpr float kTrickOnShow = 0.7f;
// Cards wait 0.2 seconds before they leave for the winner, so the sound comes just after they
// start.
constexpr float kCollectSoundDelay = 0.25f;
// Longer than the 0.25 seconds that the partner's cards take to slide into place.
constexpr float kBeforeWand = 0.3f;
constexpr float kWandStrikes = 1.075f;

} // namespace

TableRenderer& TableRenderer::Create(const Node& parent) {
    return Instantiate<TableRenderer>(DataConstants::GameBundle, "GamePrefab", parent);
}

void TableRenderer::Awake() {
    for (const Node& hand : Self().Parts("Hand"))
        _Hands.push_back(&hand.Add<HandRenderer>());
    for (const Node& sword : Self().Parts("Sword")) {
        _Swords.push_back(&sword.Add<SwordRenderer>());
        sword.SetSortingOrder(kEffectLayer);
    }
    _SpadesBroken.SetSortingOrder(kEffectLayer);
    _MagicWand.SetSortingOrder(kEffectLayer);
    // Last, because joining clears the table and so needs the hands. Without a store yet it does
    // nothing, and GameStoreCreatedEvent brings one later.
    Join(GameStore::Instance());
}

void TableRenderer::Join(GameStore* store) {
    // Both Awake and the event can name the same store; joining it twice would wipe a table in
    // use.
    if (!store || store == _GStore.Get())
        return;
    if (_GStore)
        _GStore->UnregisterObserver(this);
    ClearTable();
    _GStore = store;
    store->RegisterObserver(this);
    _GameWatch.Replace(ClearWhenGameIsLeft());
}

// The next game may be an advert away, and the cards of the last one must not wait for it.
Routine TableRenderer::ClearWhenGameIsLeft() {
    // The store goes in a frame of its own making.
    co_await PollUntil([this] { return !_GStore; });
    ClearTable();
}

void TableRenderer::ClearTable() {
    // Routines stop before anything is hidden, so that none shows or moves a card afterwards. The
    // effects are hidden here because their stopped routines no longer reach their own Hide.
    StopAll();
    _MoveToHand.Stop();
    _MagicWandHandle.Stop();
    _SpadesBroken.Hide();
    _MagicWand.Hide();
    for (HandRenderer* hand : _Hands)
        hand->Clear();
    for (CardController* card : _Cards) {
        // Reset ends the card's movement, unlocks nothing and restores its scale and colour, so a
        // hidden card is ready for its next use.
        card->Reset();
        card->Self().Hide();
    }
}

// Throws when the store is gone, which is why the routines test _GStore after their waits.
const Game& TableRenderer::Game() const {
    if (!_GStore)
        throw Error("[TableRenderer] There is no game on the table.");
    return _GStore->Game();
}

void TableRenderer::Refresh(IFluxEvent event) {
    if (const auto* created = event.As<GameStoreCreatedEvent>()) {
        Join(created->Store);
    } else if (const auto* theme = event.As<ChangedThemeEvt>()) {
        UpdateCardSprites(theme->Category);
    } else if (const auto* setting = event.As<ChangeConfigSettingEvent>()) {
        if (setting->Setting == ESetting::CardSorting) {
            HandOf(HumanSeat).OrderByHighFirst(setting->On);
            HandOf(HumanSeat).PositionCards(true);
        }
    } else if (_GStore && _GStore->HasGame()) {
        OnGameEvent(event);
    }
}

void TableRenderer::OnGameEvent(IFluxEvent event) {
    HandRenderer& ownHand = HandOf(HumanSeat);
    if (event.Is<GameLoadedEvent>()) {
        LoadGame();
    } else if (const auto* change = event.As<ChangeGamePhaseEvent>(); change && change->Phase == EGamePhase::PickDeck) {
        // The card objects must exist before CardsCreatedEvent tells others about them.
        CreateCardObjects(Game().Deck().Cards());
        Dispatcher::Dispatch(CardsCreatedEvent{});
    } else if (const auto* deal = event.As<CardDealStartEvent>()) {
        _MoveToHand.StartIfIdle(MoveCardsToHand(deal->FirstRound));
    } else if (const auto* bid = event.As<BidAnnouncedEvent>();
               bid && bid->PlayerID == HumanSeat && Game().GamePhase() == EGamePhase::Bid) {
        // Locking evens out the gaps, so the poses are worked out again. Placing at once also
        // moves the cards from their dealing layers to their resting ones.
        ownHand.SetPlayableCards(false);
        ownHand.RecalculateHandPositions();
        ownHand.PositionCards(true);
    } else if (const auto* turn = event.As<StartPlayerTurnEvent>(); turn && turn->Player == HumanSeat) {
        // UpdateCards recalculates by itself, so only the move remains.
        ownHand.UpdateCards(Game().PossibleMoves());
        ownHand.PositionCards(false);
    } else if (const auto* hint = event.As<ShowHintCardEvent>(); hint && Game().CurrentPlayerId() == HumanSeat) {
        ownHand.SetHintCard(hint->Card);
    } else if (const auto* played = event.As<CardPlayedEvent>()) {
        OnCardPlayed(*played);
    } else if (event.Is<TrickCollectedEvent>()) {
        // The routine takes the trick by value and keeps its own copy while the game moves on to
        // the next one.
        StartRoutine(CollectTrick(Game().CurrentTrick()));
    } else if (event.Is<SpadesBrokenEvent>()) {
        StartRoutine(PlayCardsBrokenAnimation());
    } else if (const auto* trumping = event.As<TrumpingEvent>()) {
        PlayTrumpingAnimation(trumping->PlayerID);
    } else if (event.Is<MagicWandUsedEvent>()) {
        _MagicWandHandle.StartIfIdle(PlayMagicWandAnimation());
    } else if (event.Is<HideCardsEvent>()) {
        ClearTable();
    }
}

void TableRenderer::LoadGame() {
    // The whole deck is rebuilt from the seed, not just the hands, because cards in the trick and
    // discarded cards need their objects below as well.
    const Deck deck(Game().Seed());
    CreateCardObjects(deck.Cards());
    for (const int seat : AllSeats) {
        FillHand(seat);
        HandOf(seat).PositionCards(true);
    }
    if (Game().CurrentPlayerId() == HumanSeat)
        HandOf(HumanSeat).UpdateCards(Game().PossibleMoves());
    else
        HandOf(HumanSeat).SetPlayableCards(false);

    for (const auto& [seat, card] : Game().CurrentTrick().Cards())
        ObjectOf(card).PositionInTrickArea(SlotOf(seat));
    for (const Card card : Game().DiscardedCards())
        ObjectOf(card).Self().Hide();
    StartRoutine(UpdateTrickCards(kResumedTrickDelay));
}

// Works out the hand's poses but moves nothing: LoadGame then places the cards, and a deal flies
// them in.
void TableRenderer::FillHand(int seat) {
    std::vector<CardController*> cards;
    for (const Card card : Game().GetPlayer(seat).Hand.Cards())
        cards.push_back(&ObjectOf(card));
    HandOf(seat).Init(seat, std::move(cards));
}

Routine TableRenderer::MoveCardsToHand(bool firstRound) {
    // Each hand deals in a routine of its own, so all four seats receive cards at the same time,
    // starting with the current player's.
    for (int i = 0, seat = Game().CurrentPlayerId(); i < SeatCount; ++i, seat = NextSeat(seat)) {
        FillHand(seat);
        HandOf(seat).DealCards(firstRound);
    }
    // The game allows for the rest of the deal by itself.
    co_await Wait(firstRound ? kFirstDealNotice : kLaterDealNotice);
    Dispatcher::Dispatch(CardDealFinishEvent{firstRound});
}

void TableRenderer::OnCardPlayed(const CardPlayedEvent& played) {
    HandRenderer& hand = HandOf(played.PlayerID);
    CardController& card = ObjectOf(played.Card);
    // The card leaves the hand before it flies, or the locking and closing up below would pull it
    // back to its old place.
    hand.RemoveCard(played.Card.ID());
    card.MoveToTrickArea(SlotOf(played.PlayerID));
    if (played.PlayerID == HumanSeat)
        hand.SetPlayableCards(false);
    // RemoveCard has already recalculated, but with the old locks; yours have changed since.
    hand.RecalculateHandPositions();
    hand.PositionCards(false);
    // Read after MoveToTrickArea has set it, so the highlight changes as the card lands. A flight
    // of 2 units takes 0.4 * exp(-0.3), about 0.3 seconds.
    StartRoutine(UpdateTrickCards(card.LastMoveDuration()));
    PlaySound(Sfx::AnyCardsPlaceOnTable);
}

Routine TableRenderer::UpdateTrickCards(float delay) {
    co_await Wait(delay);
    if (!_GStore)
        co_return;
    // Read after the wait, so it is the trick as it stands now. The card that is winning stays
    // white and the others turn grey.
    const Trick& trick = Game().CurrentTrick();
    for (const PlayedCard& played : trick.Cards())
        ObjectOf(played.Card).SetHighlight(played == trick.GetCurrentWinnerId());
}

Routine TableRenderer::CollectTrick(Trick trick) {
    co_await Wait(kTrickOnShow);
    if (!_GStore)
        co_return;
    const int winner = trick.Winner();
    const Vec2 panel = TeamIdOf(winner) == 1 ? _GStore->Team1InfoPos() : _GStore->Team2InfoPos();
    // A hand that the wand turned over stays open until the next trick is collected, and then
    // turns face down again.
    if (HandRenderer& partner = HandOf(PartnerSeat); partner.RevealingCards()) {
        partner.SetRevealOff();
        partner.PositionCards(false);
    }
    for (const auto& [seat, card] : trick.Cards())
        ObjectOf(card).Collect(SlotOf(winner).Position(), panel, seat == winner);
    AudioManager::Instance().PlayRandomClipWithDelay(kCollectSoundDelay, Sfx::AnyCardsCollect);
}

Routine TableRenderer::PlayCardsBrokenAnimation() {
    _SpadesBroken.Show();
    PlaySound(Sfx::SpadesBroken);
    co_await Wait(_SpadesBroken.Play(kSpadesBrokenAnim));
    _SpadesBroken.Hide();
}

Routine TableRenderer::PlayMagicWandAnimation() {
    HandOf(PartnerSeat).PreRevealCards();
    PlaySound(Sfx::MagicWand);
    co_await Wait(kBeforeWand);

    _MagicWand.Show();
    _MagicWand.SetSpeed(kMagicWandAnim, kMagicWandSpeed);
    const float length = _MagicWand.Play(kMagicWandAnim);
    // The partner's cards turn over in the middle of the clip, and the wand stays for what is
    // left: a length of 1.5 seconds leaves 0.425. A shorter clip adds no wait.
    co_await Wait(kWandStrikes);
    HandOf(PartnerSeat).RevealCards();
    if (length > kWandStrikes)
        co_await Wait(length - kWandStrikes);
    _MagicWand.Hide();
}

void TableRenderer::PlayTrumpingAnimation(int playerID) {
    int cut = 0;
    for (const int seat : AllSeats) {
        // Searched again for each seat, since PlayAnim makes a sword busy. If the third player
        // trumps, the two cards already down get cuts 0 and 1. A seat that finds no free sword
        // goes without and uses up no cut.
        const auto sword = std::ranges::find_if(_Swords, &SwordRenderer::IsFree);
        if (seat != playerID && Game().CurrentTrick().HasPlayed(seat) && sword != _Swords.end())
            (*sword)->PlayAnim(cut++, SlotOf(seat).Position());
    }
}

} // namespace spades
