/*
 * Plays real games in the whole application and compares what the table shows with what the rules
 * say. The tests reach a moment through the driver's steps or by dispatching events, then read
 * positions, tints, sorting orders and sprites from the scene and legal plays and tricks from the
 * game store. ExpectTurnShown is the common check that both agree on the player's turn. Animations
 * need game time, so an Advance or a RunUntil stands between an action and the look at its result.
 */
#include "app/model/app_events.h"
#include "app/records/tamsel.h"
#include "driver/table_steps.h"
#include "engine/display.h"
#include "rewards/gifts/gifts_manager.h"
#include "rewards/themes/themes_manager.h"
#include "support/app_test.h"
#include "table/audio/audio_manager.h"
#include "table/cards/card_controller.h"
#include "table/cards/card_face.h"
#include "table/cards/hand_renderer.h"

namespace spades {
namespace {

using namespace TableSteps;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The corners of a box on a card's face, in the world.
std::array<Vec2, 4> CornersOf(const Node& card, CardFace::Box box) {
    const Node face = card.Part("Front");
    const Vec2 size = face.Size();
    const auto at = [&](int x, int y) {
        // The box counts from the top left corner with y downwards, the node from its centre with
        // y upwards. So x = 0 becomes -0.5 of the width and y = 0 becomes +0.5 of the height.
        return face.LocalToWorld({(static_cast<float>(x) / CardFace::Width - 0.5f) * size.x,
                                  (0.5f - static_cast<float>(y) / CardFace::Height) * size.y});
    };
    // The corners go round the box, so neighbours in the array are joined by a side, as Overlap
    // expects.
    return {at(box.Left, box.Top), at(box.Right, box.Top), at(box.Right, box.Bottom), at(box.Left, box.Bottom)};
}

// Two quadrilaterals that are rectangles in the world overlap unless one side of either parts them.
bool Overlap(const std::array<Vec2, 4>& a, const std::array<Vec2, 4>& b) {
    for (const auto* shape : {&a, &b}) {
        // Opposite sides of a rectangle are parallel, so two sides of each shape give every
        // direction that could part them.
        for (size_t i = 0; i < 2; ++i) {
            const Vec2 side = (*shape)[i + 1] - (*shape)[i];
            const auto along = [side](Vec2 point) { return point.x * side.x + point.y * side.y; };
            const auto [aLow, aHigh] = std::ranges::minmax(a | std::views::transform(along));
            const auto [bLow, bHigh] = std::ranges::minmax(b | std::views::transform(along));
            // Both shapes are projected on the side's direction, and a gap between the two ranges
            // parts them. Ranges that just touch, such as 0 to 4 and 4 to 9, count as parted.
            if (aHigh <= bLow || bHigh <= aLow)
                return false;
        }
    }
    return true;
}

MATCHER_P(IsAt, place, "") {
    *result_listener << "is at " << arg.Position().x << ", " << arg.Position().y;
    return (arg.Position() - place).Length() < 0.01f;
}

// Starts the application for each test and translates between cards of the game and their nodes on
// the table. A card's node is named by its text, so ObjectOf finds it wherever it lies.
class TableTest : public AppTest {
protected:
    // With 3 cards in the trick the player's next card completes it; with 2, another seat still
    // follows.
    void ReachTurn(int cardsInTrick) {
        SitDown(*this);
        TakeSuggestedBid(*this);
        PlayUntilTrickHolds(*this, cardsInTrick);
    }

    Node Table() const { return Find("GamePrefab"); }
    Node ObjectOf(Card card) const { return Table().Part(card.ToString()); }
    // Seats count from 1, and the slots are expected in seat order.
    Vec2 SlotOf(int seat) const { return Table().Parts("Slot").at(seat - 1).Position(); }
    bool ShowsFace(Card card) const { return ObjectOf(card).Part("Front").IsActive(); }
    // White means no tint: the default color leaves the sprite as it is.
    bool IsWhite(Card card) const { return Image(ObjectOf(card).Part("Front")).Tint() == Color(); }

    // This returns a copy, so a test can keep a hand and compare it with the one after a play.
    static CardList HandOf(int seat) { return CurrentGame().GetPlayer(seat).Hand.Cards(); }
    static Card LegalCard() { return CurrentGame().LegalPlays(HumanSeat).front(); }
    static bool Holds(Card card) { return CurrentGame().GetPlayer(HumanSeat).Hand.HasCard(card); }
    Vec2 GripOn(Card card) const { return Probe::TapPoint(ObjectOf(card)).value(); }

    int CardsShown() const {
        // Cards that are hidden keep their nodes, so active ones have to be counted.
        return static_cast<int>(std::ranges::count_if(Table().PartsWithProperty("turn"), &Node::IsActive));
    }

    // The player's cards lie face up from left to right, each on top of the one before, with its index on the screen.
    void ExpectReadableFan(int seat = HumanSeat) const {
        const CardList hand = HandOf(seat);
        // This is half the width of the visible world. Aspect is height over width, so at an
        // aspect of 2 the edge lies a quarter of the world's height from the middle.
        const float edge = Display::WorldHeight / Display::Aspect() / 2;
        for (int i = 0; i < hand.size(); ++i) {
            const Node card = ObjectOf(hand[i]);
            EXPECT_TRUE(ShowsFace(hand[i])) << card.Name();
            EXPECT_LT(std::abs(card.Position().x), edge - 0.25f) << card.Name();
            if (i == 0)
                continue;
            EXPECT_GT(card.Position().x, ObjectOf(hand[i - 1]).Position().x + 0.15f) << card.Name();
            EXPECT_GE(card.SortingOrder(), ObjectOf(hand[i - 1]).SortingOrder()) << card.Name();
        }
        ExpectIndexesInSight(hand);
    }

    // No card lies over the rank or suit in the corner of one beneath it.
    void ExpectIndexesInSight(const CardList& hand) const {
        for (const Card below : hand) {
            const std::array<Vec2, 4> index = CornersOf(ObjectOf(below), CardFace::Index);
            for (const Card above : hand) {
                // This passes over the card itself as well as those beneath it.
                if (ObjectOf(above).SortingOrder() <= ObjectOf(below).SortingOrder())
                    continue;
                // The whole paper of the upper card is held against just the index of the lower
                // one, since covering the rest of a card in a fan is fine.
                EXPECT_FALSE(Overlap(index, CornersOf(ObjectOf(above), CardFace::Paper)))
                    << above.ToString() << " covers the index of " << below.ToString();
            }
        }
    }

    // Exactly the legal cards are white and take a tap; in the trick, only the card that is winning it is white.
    void ExpectTurnShown() const {
        ExpectReadableFan();
        for (const Card card : HandOf(HumanSeat)) {
            const bool legal = CurrentGame().IsLegalPlay(HumanSeat, card);
            EXPECT_EQ(IsWhite(card), legal) << card.ToString();
            EXPECT_EQ(CanTap(card.ToString()), legal) << card.ToString();
        }
        const Trick& trick = CurrentGame().CurrentTrick();
        for (const auto& [seat, card] : trick.Cards()) {
            EXPECT_THAT(ObjectOf(card), IsAt(SlotOf(seat)));
            EXPECT_TRUE(ShowsFace(card));
            // The winner is the one so far, and changes as cards are added. With an empty trick
            // this loop checks nothing.
            EXPECT_EQ(IsWhite(card), seat == trick.GetCurrentWinnerId().PlayerID) << card.ToString();
        }
        // Cards of the current trick are not discarded yet and count as shown. After two tricks
        // have been taken, 8 of 52 are gone and 44 must be in sight.
        EXPECT_EQ(CardsShown(), DeckSize - CurrentGame().DiscardedCards().size());
    }
};

TEST_F(TableTest, ShowsEveryTurnOfARoundAndDealsTheSameCardsAgain) {
    SitDown(*this);
    WaitForBidTurn(*this);
    ExpectReadableFan();
    for (const int bot : {LeftSeat, PartnerSeat, RightSeat})
        for (const Card card : HandOf(bot))
            EXPECT_FALSE(ShowsFace(card));
    EXPECT_TRUE(IsWhite(HandOf(HumanSeat).front()));
    TakeSuggestedBid(*this);
    EXPECT_FALSE(IsWhite(HandOf(HumanSeat).front()));

    for (int trick = 0; trick < HandSize; ++trick) {
        WaitForTurn(*this);
        ExpectTurnShown();
        EXPECT_FALSE(Holds(PlayAnyCard(*this)));
    }
    WaitForPhase(*this, EGamePhase::EndRound);
    EXPECT_EQ(CardsShown(), 0);

    Dispatcher::Dispatch(NextRoundEvent{});
    // An advert may come between the rounds. It gets half a second to appear, and is closed so
    // that it does not cover the table.
    if (RunUntil([&] { return IsShown("CloseAd"); }, 0.5))
        Tap("CloseAd");
    TakeSuggestedBid(*this);
    WaitForTurn(*this);
    ExpectTurnShown();
    // Inactive cards count here too, so a second deal that made new nodes instead of using the old
    // ones would give more than a deck.
    EXPECT_THAT(Table().PartsWithProperty("turn"), SizeIs(DeckSize));
}

TEST_F(TableTest, EveryCardOfAFullHandShowsItsWholeIndexOnEveryShapeOfScreen) {
    // The first lead of a game is yours, and the spades are locked until they are broken.
    StartAtFirstTurn(*this);
    const CardList hand = HandOf(HumanSeat);
    ASSERT_THAT(hand, SizeIs(HandSize));
    // Some cards must be locked, or the check would never see a grey one.
    ASSERT_LT(CurrentGame().LegalPlays(HumanSeat).size(), HandSize);
    HandRenderer& renderer = *Table().Parts("Hand").front().GetComponent<HandRenderer>();
    for (const auto& [width, height] : {std::pair{360, 640}, {540, 960}, {360, 720}, {768, 1024}}) {
        Display::Resize(width, height);
        // The cards slide to their new places, so they get time to settle before they are
        // measured.
        Advance(0.35);
        SCOPED_TRACE(fmt::format("{} by {}", width, height));
        ExpectTurnShown();
        // However many of them may be played, from none to all.
        for (int playable = 0; playable <= HandSize; ++playable) {
            // The moves are made up from the left end of the hand and given to the renderer alone;
            // the game knows nothing of them. That is why the real moves are put back after the
            // loop, before the next screen is checked.
            MoveList moves;
            for (int i = 0; i < playable; ++i)
                moves.push_back({hand[i]});
            renderer.UpdateCards(moves);
            renderer.PositionCards(true);
            Advance(0.35);
            SCOPED_TRACE(fmt::format("{} playable", playable));
            ExpectIndexesInSight(hand);
        }
        renderer.UpdateCards(CurrentGame().PossibleMoves());
    }
}

TEST_F(TableTest, IgnoresATapOnAnIllegalCardAndTheSecondOfADoubleTap) {
    ReachTurn(2);
    const CardList hand = HandOf(HumanSeat);
    const Card illegal =
        *std::ranges::find_if(hand, [](Card card) { return !CurrentGame().IsLegalPlay(HumanSeat, card); });
    // Each card lies on top of the one to its left, so the left part of a card is what stays
    // uncovered. The tap goes there, not to the middle.
    TapAt(ObjectOf(illegal).Position() + Vec2{-0.45f, 0});
    EXPECT_EQ(HandOf(HumanSeat), hand);

    // The point is worked out once, before the first tap. The second tap then lands on the same
    // spot, where the played card has left or another card now lies.
    const Vec2 grip = GripOn(LegalCard());
    TapAt(grip);
    TapAt(grip);
    EXPECT_EQ(HandOf(HumanSeat).size(), hand.size() - 1);
}

TEST_F(TableTest, PlaysADraggedCardOnlyWhenItIsDroppedOnTheTable) {
    ReachTurn(2);
    const Card card = LegalCard();
    const Node object = ObjectOf(card);
    const Vec2 home = object.Position();
    const float angle = object.Rotation();
    const int order = object.SortingOrder();
    // Drops the card and expects it back in its old place, turn and order. The ASSERT leaves this
    // lambda alone, so the test goes on after a failure.
    const auto expectReturn = [&](Vec2 drop) {
        Drag(GripOn(card), drop);
        Advance(0.4);
        ASSERT_TRUE(Holds(card));
        EXPECT_THAT(object, IsAt(home));
        EXPECT_NEAR(object.Rotation(), angle, 0.01);
        EXPECT_EQ(object.SortingOrder(), order);
    };

    // The same point is outside the table here and on it after the resize below, so the limit must
    // follow the screen.
    expectReturn({1.65f, 2.9f});
    expectReturn({-9, -9});
    Dispatcher::Dispatch(PauseGameEvent{true});
    // The middle of the table would take the card, but not while the game is paused.
    expectReturn({0, 0});
    Dispatcher::Dispatch(PauseGameEvent{false});

    // A taller screen has a larger table.
    Display::Resize(540, 1080);
    // Press, move and release are separate here so that the card can be seen in mid-drag, upright
    // and right under the finger.
    Probe::Press(GripOn(card));
    Probe::Move({1.65f, 2.9f});
    EXPECT_THAT(object, IsAt(Vec2{1.65f, 2.9f}));
    EXPECT_EQ(object.Rotation(), 0);
    Probe::Release({1.65f, 2.9f});
    EXPECT_FALSE(Holds(card));
    Advance(0.4);
    EXPECT_THAT(object, IsAt(SlotOf(HumanSeat)));
}

TEST_F(TableTest, ADraggedCardLetGoOutsideTheTableSlidesBackBeneathTheCardThatCoversItInTheHand) {
    ReachTurn(2);
    const CardList hand = HandOf(HumanSeat);
    // The last card is left out of the search because nothing in the hand covers it. The end of
    // the shortened range therefore means that no card fits.
    const auto legal = std::ranges::find_if(hand.begin(), hand.end() - 1,
                                            [](Card card) { return CurrentGame().IsLegalPlay(HumanSeat, card); });
    ASSERT_NE(legal, hand.end() - 1);
    const Node card = ObjectOf(*legal);
    const Node cover = ObjectOf(*(legal + 1));
    // Let go just below the hand, beside its place.
    Drag(GripOn(*legal), card.Position() + Vec2{0.6f, -0.9f});
    for (int frame = 0; frame < 30; ++frame) {
        // The order matters only while the two overlap; on the way back the card may be clear of
        // its neighbour. The 30 frames cover half a second.
        if (Overlap(CornersOf(card, CardFace::Paper), CornersOf(cover, CardFace::Paper))) {
            EXPECT_LT(card.SortingOrder(), cover.SortingOrder()) << "frame " << frame;
        }
        Advance(1.0 / 60);
    }
    EXPECT_TRUE(Holds(*legal));
}

TEST_F(TableTest, TakesATrickOverTheWinnersSlotToTheirPanel) {
    ReachTurn(3);
    const Card card = PlayAnyCard(*this);
    // The trick is copied, because the game moves on to the next one while the cards are still
    // being collected.
    const Trick trick = CurrentGame().CurrentTrick();
    const Node best = ObjectOf(trick.GetCurrentWinnerId().Card);
    ASSERT_TRUE(RunUntil([&] { return best.SortingOrder() == 3; }));
    // The cards pass over the slot without stopping, so being near it at some moment within a
    // second is enough.
    EXPECT_TRUE(RunUntil([&] { return (ObjectOf(card).Position() - SlotOf(trick.Winner())).Length() < 0.3f; }, 1));
    ASSERT_TRUE(RunUntil([&] { return !best.IsActive(); }, 1));

    // Hidden cards keep their last position, so it can still be read after they have vanished.
    const GameStore& store = *GameStore::Instance();
    for (const PlayedCard& played : trick.Cards())
        EXPECT_THAT(ObjectOf(played.Card),
                    IsAt(TeamIdOf(trick.Winner()) == 1 ? store.Team1InfoPos() : store.Team2InfoPos()));
}

TEST_F(TableTest, AHintedCardDipsAndRisesAgain) {
    ReachTurn(2);
    const Node object = ObjectOf(LegalCard());
    const Vec2 raised = object.Position();
    Dispatcher::Dispatch(ShowHintCardEvent{LegalCard()});
    // At 0.25 seconds the card is at its lowest, and by 0.55 it is back.
    Advance(0.25);
    EXPECT_THAT(object, IsAt(raised - Vec2{0, CardController::HintOffset}));
    Advance(0.3);
    EXPECT_THAT(object, IsAt(raised));
}

TEST_F(TableTest, TheWandShowsThePartnersCardsUntilTheTrickIsTaken) {
    ReachTurn(2);
    Dispatcher::Dispatch(PowerUpClickedEvent{});
    const Card card = LegalCard();
    Advance(0.5);
    // The wand's show is still running half a second in, so this tap on a legal card must not play
    // it.
    TapAt(GripOn(card));
    EXPECT_TRUE(Holds(card));

    Advance(2);
    ExpectReadableFan(PartnerSeat);
    EXPECT_FALSE(IsShown("GamePrefab/MagicWand"));
    EXPECT_FALSE(ShowsFace(HandOf(LeftSeat).front()));
    PlayAnyCard(*this);
    // By the player's next turn the trick has been taken, and the partner's cards must lie face
    // down again.
    WaitForTurn(*this);
    for (const Card hidden : HandOf(PartnerSeat))
        EXPECT_FALSE(ShowsFace(hidden));
}

TEST_F(TableTest, ARestartInMidTrickOrAfterItsLastCardLaysTheTableOutAgain) {
    // Restarts the application and waits until the saved game is loaded and the player is to move.
    // The store is looked up anew, as it does not exist at first after a restart.
    const auto resume = [&] {
        Restart();
        WaitUntil("the saved game", [] { return GameStore::InstanceExists() && GameStore::Instance()->IsReady(); });
        WaitForTurn(*this);
        // The trick before may still be on its way to the panel.
        Advance(1);
    };
    ReachTurn(3);
    // The second session's gift would cover the table.
    GiftsManager::Instance().OnGiftCollected("gift_bg_7");
    const Trick trick = CurrentGame().CurrentTrick();
    resume();
    EXPECT_EQ(CurrentGame().CurrentTrick(), trick);
    ExpectTurnShown();

    const Card last = PlayAnyCard(*this);
    // The restart comes right after the last card, before the trick is collected, and the play
    // must already have been saved.
    resume();
    EXPECT_FALSE(Holds(last));
    ExpectTurnShown();
}

TEST_F(TableTest, ANewGameInMidCollectionAndAResizeInMidDealDoNoHarm) {
    ReachTurn(3);
    PlayAnyCard(*this);
    // Half a second after the last card, the trick is on its way to the panel when the new game
    // begins. No card of the old one may stay on the table.
    Advance(0.5);
    Dispatcher::Dispatch(StartNewGameEvent{EGameMode::Relaxed, EGameOrigin::WeeklyRewardedAd});
    Advance(0.1);
    EXPECT_EQ(CardsShown(), 0);

    WaitForPhase(*this, EGamePhase::Deal);
    // The screen changes shape twice while cards are flying, first wider and then much taller. The
    // full check at the player's turn shows whether any card went to a place meant for another
    // shape.
    Display::Resize(768, 1024);
    Advance(0.6);
    Display::Resize(360, 800);
    TakeSuggestedBid(*this);
    WaitForTurn(*this);
    ExpectTurnShown();
}

TEST_F(TableTest, FollowsTheSortingSettingAndTheChosenCardThemes) {
    ReachTurn(2);
    const CardList before = HandOf(HumanSeat);
    // The opposite of the current value is sent, so the order changes whatever the setting was.
    Dispatcher::Dispatch(ChangeConfigSettingEvent{ESetting::CardSorting, !Tamsel::CardSortHigh().Value()});
    ASSERT_NE(HandOf(HumanSeat), before);
    ExpectTurnShown();

    for (const auto& [category, id] :
         {std::pair(EThemeCategory::Front, "FrontCardTheme04"), std::pair(EThemeCategory::Back, "BackCardTheme07")}) {
        // The theme is unlocked before it is chosen, as a player would have it.
        ThemesManager::Instance().UnlockTheme(id);
        Dispatcher::Dispatch(ThemeSelectedEvent{category, id});
    }
    EXPECT_EQ(Image(Table().Part("TH/Front")).GetSprite(), "themes/faces/FrontCardTheme04/33");
    EXPECT_EQ(Image(Table().Part("TH/Back")).GetSprite(), "themes/backs/BackCardTheme07");
}

TEST_F(TableTest, ATrumpSlashesTheOtherCardsWithTheSwordsThatAreFree) {
    ReachTurn(2);
    Advance(1);
    const Owner listener;
    std::vector<std::string> sounds;
    // The connection belongs to the local listener, and notes effects from here on, not those of
    // the play before.
    AudioManager::Instance().OnEffectPlayed.Connect(listener, [&](std::string_view id) { sounds.emplace_back(id); });
    const auto swordsOut = [&] {
        std::vector<Node> swords = Table().Parts("Sword");
        // The search also returns swords that are put away, so those are dropped.
        std::erase_if(swords, std::not_fn(&Node::IsActive));
        return swords;
    };

    Dispatcher::Dispatch(TrumpingEvent{HumanSeat});
    // The partner and the right seat have played to this trick, so their two cards are slashed,
    // each with a sound of its own.
    EXPECT_THAT(swordsOut(), ElementsAre(IsAt(SlotOf(PartnerSeat)), IsAt(SlotOf(RightSeat))));
    EXPECT_THAT(sounds, ElementsAre("CutWithSpades1", "CutWithSpades2"));
    Dispatcher::Dispatch(TrumpingEvent{HumanSeat});
    // A second trump asks for two more swords while two are still out. Just one is free, which
    // makes three and not four.
    EXPECT_THAT(swordsOut(), SizeIs(3));
    Advance(1);
    EXPECT_THAT(swordsOut(), IsEmpty());
}

} // namespace
} // namespace spades
