/*
 * Checks what the four seats show as a game goes on: counters, turn rings, balloons, nil badges,
 * pictures and the emoji wheel. A test gets to its starting point with DealNewGame, which runs up
 * to the player's bid, or with Resume, which puts a ready position into play. From there it sends
 * events or taps the seats, steps frames, and reads the nodes under _Seats.
 */
#include "progression/weekly/weekly_boss_manager.h"
#include "progression/weekly/weekly_store.h"
#include "seats_test.h"

namespace spades {
namespace {

using testing::Contains;
using testing::ElementsAre;

class SeatTest : public SeatsTest {
protected:
    // Does the table's part of a deal, and waits for the player's turn to bid.
    void DealNewGame() {
        StartNewGame();
        WaitForPhase(EGamePhase::PickDeck);
        // The fixture has no cards to report that they were made and dealt, so the test reports
        // both, in that order, once the game has come to PickDeck.
        Dispatcher::Dispatch(CardsCreatedEvent{});
        Dispatcher::Dispatch(CardDealFinishEvent{});
        RunUntil([] { return CurrentGame().IsToBid(HumanSeat); });
        Advance(0.3);
    }

    void Bid(int amount) { Dispatcher::Dispatch(BidAnnouncedEvent{HumanSeat, spades::Bid(amount)}); }
    void PlayCard(std::string_view card) { Dispatcher::Dispatch(CardPlayedEvent{HumanSeat, CardOf(card)}); }
    Sprite SpriteOf(std::string_view path) const { return Image(_Seats.Part(path)).GetSprite(); }

    // Seats come in the order of AllSeats, which ElementsAre compares too. A ring counts as lit
    // above half its alpha, so one that is fading out drops from the list as it reaches 0.5.
    std::vector<int> LitSeats() const {
        std::vector<int> lit;
        for (const int seat : AllSeats)
            if (_Seats.Part(Format("Seat{0}/TurnRing", seat)).Alpha() > 0.5f)
                lit.push_back(seat);
        return lit;
    }
};

TEST_F(SeatTest, BalloonsSpeakTheBidsUntilPlayBegins) {
    DealNewGame();
    EXPECT_THAT(LitSeats(), ElementsAre(HumanSeat));
    EXPECT_FALSE(IsShown("Seat1/Counter"));

    Bid(4);
    Advance(0.7);
    EXPECT_EQ(TextOf("Seat1/TricksOverBid"), "0/4");
    EXPECT_FALSE(IsShown("Seat1/Balloon"));
    EXPECT_THAT(LitSeats(), ElementsAre(CurrentGame().CurrentPlayerId()));

    WaitForPhase(EGamePhase::Play);
    // Read as soon as play begins, before the balloons go: whoever bid nil says the word, the
    // others their number, at full size.
    for (const Player& player : CurrentGame().Players()) {
        const Node balloon = _Seats.Part(Format("Seat{0}/Balloon", player.ID));
        EXPECT_THAT(Probe::Texts(balloon), Contains(player.Bid.IsNil() ? "Nil" : player.Bid.ToString()));
        EXPECT_EQ(balloon.Scale(), (Vec2{1, 1}));
    }
    Advance(0.55);
    EXPECT_FALSE(IsShown("Seat1/Balloon") || IsShown("Seat3/Balloon"));
    EXPECT_TRUE(IsShown("Seat1/Counter") && IsShown("Seat3/Counter"));
}

TEST_F(SeatTest, ANilShowsItsBadgeAndLeavingTheGameClearsTheSeats) {
    const Sprite emptySeat = SpriteOf("Seat2/Picture");
    DealNewGame();
    Bid(0);
    Advance(1.3);
    EXPECT_EQ(TextOf("Seat1/TricksOverBid"), "0/0");
    EXPECT_TRUE(IsShown("Seat1/Medal") && IsShown("Seat1/BidNil"));
    EXPECT_FALSE(IsShown("Seat1/BidAmount") || IsShown("Seat1/Failed"));
    EXPECT_NE(SpriteOf("Seat2/Picture"), emptySeat);

    // In the frame the game is left, not a second later when the next one begins.
    StartNewGame();
    Step();
    for (const int seat : AllSeats)
        EXPECT_FALSE(IsShown(Format("Seat{0}/Counter", seat))) << seat;
    EXPECT_FALSE(IsShown("Seat1/Medal") || IsShown("Seat1/Balloon"));
    for (const int seat : {LeftSeat, PartnerSeat, RightSeat})
        EXPECT_EQ(SpriteOf(Format("Seat{0}/Picture", seat)), emptySeat) << seat;

    // Clearing the seats is not the end: by Start the new game's players sit there, so the left
    // seat shows the avatar of whoever has it now.
    WaitForPhase(EGamePhase::Start);
    EXPECT_FALSE(IsShown("Seat1/Medal") || IsShown("Seat1/Balloon") || IsShown("Seat1/Counter"));
    EXPECT_EQ(SpriteOf("Seat2/Picture"),
              AvatarManager::Instance().GetSprite(CurrentGame().GetPlayer(LeftSeat).AvatarID));
}

TEST_F(SeatTest, CountersRingAndBadgesFollowTheTricks) {
    // The tricks add up to 11, which with two cards a hand makes the 13 of a round.
    Resume({.Hands = {"2D 3D", "AD KD", "5D 6D", "7D 8D"}, .Bids = {4, 0, 0, 7}, .Tricks = {3, 0, 0, 8}});
    EXPECT_EQ(TextOf("Seat1/TricksOverBid"), "3/4");
    EXPECT_THAT(LitSeats(), ElementsAre(HumanSeat));

    PlayCard("2D");
    WaitForPhase(EGamePhase::CollectingTrick);
    Advance(0.7);
    // Seat 2's high diamond beats 2D and whatever seats 3 and 4 hold, so it has 1 trick against a
    // bid of 0 and its nil is lost at once. Seat 3 still has none.
    EXPECT_EQ(TextOf("Seat2/TricksOverBid"), "1/0");
    EXPECT_TRUE(IsShown("Seat2/Failed"));
    EXPECT_FALSE(IsShown("Seat3/Failed"));
    EXPECT_THAT(_Sounds, Contains(Sfx::NILLost));
    EXPECT_THAT(LitSeats(), ElementsAre());

    RunUntil([] { return CurrentGame().IsToPlay(HumanSeat); });
    // Opened for the last check below, which wants the wheel gone by the end of the round.
    Tap("Seat1/AvatarButton");
    PlayCard("3D");
    WaitForPhase(EGamePhase::EndRound);
    // Seat 2 takes the last trick with its other high diamond, so seat 3 ends with none and its
    // nil is made.
    EXPECT_TRUE(IsShown("Seat3/Made") && IsShown("Seat2/Failed"));
    EXPECT_EQ(_Seats.Part("Seat3/Made").Scale(), (Vec2{1, 1}));
    EXPECT_EQ(_Seats.Part("Seat3/Medal").Scale(), (Vec2{1, 1}));
    EXPECT_FALSE(IsShown("Seat2/Made") || IsShown("Seat3/Counter") || IsShown("Seat1/EmojiWheel"));
}

// The rim of a seat's counter is gold in exactly the frames in which the seat's ring is more than half seen, as the
// ring fades in and out.
TEST_F(SeatTest, ACountersRimIsGoldWhileItsRingIsMoreThanHalfSeen) {
    Resume({.Hands = {"2D 3D", "AD KD", "5D 6D", "7D 8D"}, .Bids = {4, 3, 2, 3}});
    // The player is to lead, so seat 1's lit ring gives the gold and seat 2 the plain colour. Were
    // they equal, the comparison in the loop would prove nothing.
    const Color gold = _Seats.Part("Seat1/Counter").GetColor("borderColor");
    const Color plain = _Seats.Part("Seat2/Counter").GetColor("borderColor");
    ASSERT_NE(gold, plain);
    PlayCard("2D");
    int fading = 0;
    for (int frame = 0; frame < 300 && CurrentGame().GamePhase() == EGamePhase::Play; ++frame) {
        Step();
        for (const int seat : AllSeats) {
            const float seen = _Seats.Part(Format("Seat{0}/TurnRing", seat)).Alpha();
            // Adds up part-faded rings over seats and frames: two of them in one frame count 2.
            fading += seen > 0 && seen < 1;
            if (seen == 0.5f)
                continue;
            EXPECT_EQ(_Seats.Part(Format("Seat{0}/Counter", seat)).GetColor("borderColor") == gold, seen > 0.5f)
                << "seat " << seat << " frame " << frame << " seen " << seen;
        }
    }
    // Rings that jumped from 0 to 1 would pass the comparison without putting it to the test, so
    // some fading has to have been seen.
    EXPECT_GE(fading, 6);
}

TEST_F(SeatTest, AResumedGameShowsEachNilAsItStands) {
    // 4 + 1 + 0 + 7 tricks and one card a hand make 13. Seat 2 has lost its nil with 1 trick, seat
    // 3 still holds its own, and seat 4 bid 7, so it has no medal.
    Resume({.Hands = {"2D", "AD", "5D", "7D"}, .Bids = {4, 0, 0, 7}, .Tricks = {4, 1, 0, 7}});
    EXPECT_TRUE(IsShown("Seat2/Failed") && IsShown("Seat3/Medal"));
    EXPECT_FALSE(IsShown("Seat3/Failed") || IsShown("Seat4/Medal"));
    // A nil lost before the game was taken up is shown but not sounded again.
    EXPECT_THAT(_Sounds, ElementsAre());
}

TEST_F(SeatTest, ThePlayersSeatFollowsTheirChoiceOfAvatarAndBackground) {
    Resume();
    const Avatar* avatar = AvatarManager::Instance().GetRandomAvatarOfCategory(EAvatarCategory::Premium);
    AvatarManager::Instance().UnlockAvatar(avatar->SvID);
    Dispatcher::Dispatch(SelectAvatarEvent{avatar->ID});
    ThemesManager::Instance().UnlockTheme("AvatarBG05");
    SpadesStore::Instance()->SelectTheme(EThemeCategory::AvatarBG, "AvatarBG05", false);

    EXPECT_EQ(SpriteOf("Seat1/Picture"), avatar->Sprite());
    EXPECT_THAT(SpriteOf("Seat1/Background"), testing::EndsWith("AvatarBG05"));
    EXPECT_THAT(SpriteOf("Seat3/Background"), testing::EndsWith("AvatarBG00"));
    EXPECT_THAT(SpriteOf("Seat4/Background"), testing::EndsWith("AvatarBG11"));
}

TEST_F(SeatTest, TheWeeklyBossTakesTheRightSeatAndIsAnnounced) {
    const WeeklyStore& weekly = Node::Create("WeeklyStore").Add<WeeklyStore>();
    LevelManager::Instance().Debug_SetLevel(20);
    // The boss has to be arranged before the deal, in which the players take their seats.
    WeeklyBossManager::Instance().StartChallenge();
    WeeklyBossManager::Instance().GuaranteeNextBoss();
    DealNewGame();
    EXPECT_EQ(SpriteOf("Seat4/Picture"), weekly.GetCurrentBadgeInfo().Sprite);
    EXPECT_THAT(SpriteOf("Seat4/Background"), testing::EndsWith("AvatarBGWeekly"));

    Bid(3);
    WaitForPhase(EGamePhase::Play);
    // The announcement is still up 2.5 seconds into play and gone at 3.3, so its end is held
    // between the two.
    Advance(2.5);
    EXPECT_TRUE(IsShown("BossInfo"));
    Advance(0.8);
    EXPECT_FALSE(IsShown("BossInfo"));
}

TEST_F(SeatTest, EachButtonOfTheWheelSendsTheEmojiItShows) {
    Resume();
    const std::vector<Node> choices = _Seats.PartsWithProperty("emoji");
    ASSERT_EQ(choices.size(), 10u);
    for (const Node& choice : choices) {
        Tap("Seat1/AvatarButton");
        Tap(choice.Name(), 0.8);
        EXPECT_TRUE(IsShown("Seat1/Emoji"));
        EXPECT_EQ(SpriteOf("Seat1/Emoji"), "emoji:" + choice.GetString("emoji"));
        // A tap on the avatar while the emoji shows must not open the wheel. The second that
        // follows lets the balloon go, so the next choice starts from a quiet seat.
        Tap("Seat1/AvatarButton");
        EXPECT_FALSE(IsShown("EmojiWheel"));
        Advance(1);
        EXPECT_FALSE(IsShown("Seat1/Balloon"));
    }
    EXPECT_THAT(Telemetry::Events(), Contains("sent_emoji id=Love"));
}

TEST_F(SeatTest, ABotsEmojiNeedsTheSettingAndTakesThePlaceOfItsBid) {
    DealNewGame();
    Bid(3);
    RunUntil([] { return CurrentGame().BidsPlaced() == SeatCount; });
    Advance(0.5);
    // Sent twice, first with reactions off, as the fixture leaves them, then with them on, to show
    // that the setting decides.
    const ShowPlayerEmojiEvent love{{EEmoji::Love, LeftSeat, 0.1f}};
    Dispatcher::Dispatch(love);
    Advance(0.2);
    EXPECT_FALSE(IsShown("Seat2/Emoji"));

    Tamsel::ToggleShowReactions(true);
    Dispatcher::Dispatch(love);
    Advance(0.2);
    EXPECT_TRUE(IsShown("Seat2/Emoji"));
    EXPECT_FALSE(IsShown("Seat2/BidAmount"));
    EXPECT_FALSE(IsShown("Seat3/Emoji"));
    Advance(1.35);
    EXPECT_FALSE(IsShown("Seat2/Balloon"));
}

TEST_F(SeatTest, AvatarsOpenNothingBeforePlay) {
    DealNewGame();
    Tap("Seat1/AvatarButton");
    Tap("Seat2/AvatarButton");
    EXPECT_FALSE(IsShown("EmojiWheel") || IsShown("Seat2/ThrowBar"));
}

} // namespace
} // namespace spades
