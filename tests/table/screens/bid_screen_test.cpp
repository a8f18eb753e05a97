/*
 * Drives the bid picker through the running app by taps, and reads the outcome from the game, the
 * texts on screen and the telemetry. OpenPicker seats the player, sets the partner's bid and waits
 * for the picker, which offers nil and the numbers up to 13 less that bid. The tests then move
 * along the cells with the arrows, confirm, and go through the explanation of nil. The last one
 * plays six rounds to see that a picker used before opens like a new one.
 */
#include "app/model/app_events.h"
#include "app/model/screen_payloads.h"
#include "app/records/tamsel.h"
#include "driver/result_steps.h"
#include "driver/table_steps.h"
#include "engine/probe.h"
#include "platform/device.h"
#include "support/app_test.h"
#include "support/telemetry.h"
#include "ui/model/layers.h"
#include "ui/model/navigation_events.h"

namespace spades {
namespace {

using namespace TableSteps;
using testing::HasSubstr;

class BidScreenTest : public AppTest {
protected:
    // Brings the picker up as if the partner had already made that bid.
    void OpenPicker(Bid partnersBid = {}) {
        SitDown(*this);
        WaitForPhase(*this, EGamePhase::Bid);
        // Has to come before the picker opens, because the cells on offer and the team's total
        // depend on it.
        CurrentGame().EditPlayer(PartnerOf(HumanSeat)).Bid = partnersBid;
        WaitForScreen(ScreenIDs::Bid);
    }

    void TapToTheEnd(std::string_view arrow) {
        // Ends on the last cell in that direction, where the arrow can no longer be tapped.
        while (CanTap(arrow))
            Tap(arrow);
    }

    static Bid OwnBid() { return CurrentGame().GetPlayer(HumanSeat).Bid; }
    static int Suggested() { return CurrentGame().AIBids()->front().Amount(); }

    static int CountLogged(std::string_view event) {
        // The seed is part of the line and the whole line must match, so a bid logged in a game
        // with another seed doesn't count.
        const std::string line = Format("{0} id={1}", event, CurrentGame().Seed());
        return std::ranges::count(Telemetry::Events(), line);
    }
};

TEST_F(BidScreenTest, ConfirmBidsWhatIsSuggestedAndOnlyOnce) {
    OpenPicker();
    EXPECT_EQ(Find("UIBidScreen/Strip").Children().size(), 14u);
    EXPECT_EQ(TextOf("UIBidScreen/Strip"), "Nil");

    // Taken before the first tap, which may close the picker. The second tap then lands on the
    // same point, whatever is there by now.
    const Vec2 confirm = Find("Confirm").Position();
    TapAt(confirm);
    TapAt(confirm);
    WaitForScreen(ScreenIDs::Game);
    EXPECT_EQ(OwnBid(), Bid(Suggested()));
    EXPECT_EQ(CountLogged("bid_not_as_suggested"), 0);
}

// The numbers come a moment after their panel, and come in as it does rather than at once.
TEST_F(BidScreenTest, TheNumbersFadeInWithTheirPanel) {
    SitDown(*this);
    WaitForPhase(*this, EGamePhase::Bid);
    WaitUntil("the picker", [this] { return IsOpen(ScreenIDs::Bid); });
    const Vec2 middle = Find("UIBidScreen/Bids").Position();
    const auto brightness = [middle] {
        const Color c = Probe::ColorAt(middle);
        return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
    };
    float last = brightness();
    float steepest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        World::Current().Step();
        // Keeps the largest change of brightness between two frames. Numbers that appeared at once
        // would make one big leap, while a fade spreads the same change over many frames.
        steepest = std::max(steepest, std::abs(brightness() - last));
        last = brightness();
    }
    // Without this the test would also pass if the numbers had not come at all within the 30
    // frames.
    EXPECT_TRUE(IsShown("UIBidScreen/Amount"));
    EXPECT_LT(steepest, 0.1f);
}

TEST_F(BidScreenTest, TheTeamNeverBidsMoreThanThirteen) {
    OpenPicker(Bid(4));
    EXPECT_EQ(TextOf("TeamTotal"), Format("Team bid: {0}", Suggested() + 4));

    // A partner's 4 leaves ten cells, nil to 9, so the far end is 9 and the total 9 + 4 = 13.
    TapToTheEnd("UIBidScreen/Next");
    EXPECT_EQ(TextOf("TeamTotal"), "Team bid: 13");
    Tap("Confirm");
    EXPECT_EQ(OwnBid(), Bid(9));
    EXPECT_EQ(CountLogged("bid_not_as_suggested"), 1);
    EXPECT_EQ(CountLogged("bid_greater_than_5"), 1);
}

TEST_F(BidScreenTest, ASuggestionBeyondTheLastCellSelectsTheLastCell) {
    OpenPicker(Bid(12));
    // A partner's 12 leaves just nil and 1. A suggestion of 1 or less would fit those cells and
    // put no limit to the test.
    ASSERT_GT(Suggested(), 1);
    EXPECT_FALSE(CanTap("UIBidScreen/Next"));
    Tap("Confirm");
    EXPECT_EQ(OwnBid(), Bid(1));
}

TEST_F(BidScreenTest, WithoutSuggestionsItStartsOnOneAndTheHintLeavesItThere) {
    SitDown(*this);
    Tamsel::BidSuggestion().Set(false);
    WaitForScreen(ScreenIDs::Bid);
    Tap("UIGameScreen/Hint");
    Tap("Confirm");
    EXPECT_EQ(OwnBid(), Bid(1));
}

TEST_F(BidScreenTest, AFirstNilIsExplainedAndMayBeTakenBack) {
    OpenPicker();
    Tamsel::WatchedNil().Set(false);
    TapToTheEnd("UIBidScreen/Previous");
    Tap("Confirm");
    WaitForScreen(ScreenIDs::Nil);
    EXPECT_TRUE(GameStore::Instance()->GamePaused());
    EXPECT_EQ(TextOf("NilMinus"), Format("= -{0} points", CurrentGame().NilPoints()));

    Tap("UIBidNilScreen/Cancel");
    WaitForScreen(ScreenIDs::Bid);
    EXPECT_FALSE(GameStore::Instance()->GamePaused());
    EXPECT_FALSE(OwnBid().IsMade());

    // The picker still stands on nil, and the explanation doesn't come a second time, so this tap
    // makes the bid.
    Tap("Confirm");
    EXPECT_TRUE(OwnBid().IsNil());
    EXPECT_EQ(CountLogged("bid_nil"), 1);
}

TEST_F(BidScreenTest, AcceptingTheExplanationBidsNilButOnlyForThePlayersOwn) {
    OpenPicker();
    for (const auto& [seat, words] : {std::pair{2, "An opponent"}, {3, "Your partner"}, {4, "An opponent"}}) {
        Open(ScreenIDs::Nil, Layers::TablePopup, NilScreenData{seat});
        EXPECT_THAT(TextOf("UIBidNilScreen/Message"), HasSubstr(words));
        Tap("UIBidNilScreen/Continue");
        WaitForScreen(ScreenIDs::Bid);
        // For another seat the notice just explains: Continue leads back to the picker with the
        // player's own bid still to make.
        EXPECT_FALSE(OwnBid().IsMade());
    }

    Open(ScreenIDs::Nil, Layers::TablePopup, NilScreenData{HumanSeat});
    Tap("UIBidNilScreen/Continue");
    WaitForPhase(*this, EGamePhase::Play);
    EXPECT_TRUE(OwnBid().IsNil());
    EXPECT_EQ(ScreenStack(), "UIGameScreen");
}

TEST_F(BidScreenTest, APickerThatIsSweptAwayComesBackUnlessItsGameIsGone) {
    OpenPicker();
    PopScreensAbove(ScreenIDs::Game);
    Advance(1);
    EXPECT_TRUE(CanTap("UIBidScreen/Confirm"));

    Dispatcher::Dispatch(StartNewGameEvent{EGameMode::Relaxed});
    Advance(1);
    EXPECT_FALSE(IsOpen(ScreenIDs::Bid));
}

// The picker is kept from one round to the next, and each round's opens as a new one would: the cells that the
// partner's bid leaves, numbered from nil, the suggestion chosen, and the arrows and the team's total to match,
// whatever the last round's left behind. The partner bids before the player in some rounds and after in others.
TEST_F(BidScreenTest, EachRoundsPickerStartsAfreshThoughItIsKept) {
    SitDown(*this);
    World::Get<Device>().EditSettings().Ads.Fill = false;
    std::vector<int> counts;
    for (int round = 1; round <= 6; ++round) {
        SCOPED_TRACE(Format("round {0}", round));
        WaitForScreen(ScreenIDs::Bid);
        WaitUntil("the cells", [this] { return IsShown("UIBidScreen/Amount"); });
        Advance(0.3);

        const int partners = CurrentGame().GetPlayer(PartnerOf(HumanSeat)).Bid.Amount();
        // With a partner's 4 there are 13 + 1 - 4 = 10 cells, numbered 0 to 9. A suggestion of 3
        // is then chosen as it is, and one of 12 becomes 9.
        const int cells = HandSize + 1 - partners;
        const int chosen = std::min(Suggested(), cells - 1);
        counts.push_back(cells);
        std::vector<std::string> shown, expected;
        for (const Node& cell : Find("UIBidScreen/Strip").Children()) {
            // Cells that this round has no use for stay in the strip, inactive.
            if (!cell.IsActive())
                continue;
            shown.push_back(Probe::Texts(cell).front() + (cell.GetBool("selected") ? "*" : ""));
            // The size of the list so far is the cell's number: with 2 chosen it grows as Nil, 1,
            // 2*, 3. Both lists grow together, so comparing them covers captions and selection,
            // and the bid at the far end covers the number of cells.
            expected.push_back((expected.empty() ? "Nil" : std::to_string(expected.size())) +
                               (expected.size() == static_cast<size_t>(chosen) ? "*" : ""));
        }
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(TextOf("TeamTotal"), Format("Team bid: {0}", chosen + partners));
        EXPECT_EQ(CanTap("UIBidScreen/Previous"), chosen > 0);
        EXPECT_EQ(CanTap("UIBidScreen/Next"), chosen < cells - 1);
        EXPECT_EQ(Find("UIBidScreen/Bids").GetFloat("opacity"), 1.0f);

        // Leaves the picker at its far end, for the next round's to start from somewhere else.
        TapToTheEnd("UIBidScreen/Next");
        Tap("Confirm");
        EXPECT_EQ(OwnBid(), Bid(cells - 1));
        WaitForTurn(*this);
        EndRoundNow({{10, 20}, {0, 0}, {3, 3, 3, 3}, {3, 3, 3, 4}});
        WaitUntil("the results", [this] { return CanTap("UIRoundResultsScreen/Continue"); });
        Tap("UIRoundResultsScreen/Continue");
    }
    // Once kept, from the third round, it needed more cells than the round before, and fewer.
    EXPECT_TRUE(counts[3] > counts[2] && counts[5] < counts[4]) << testing::PrintToString(counts);
}

} // namespace
} // namespace spades
