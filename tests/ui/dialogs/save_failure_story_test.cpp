/*
 * Plays through the app while writing files fails, and checks that the player is told of it once
 * for each spell of failure. StopWriting and LetWrite begin and end such a spell, and
 * ExpectToldOnce reads the message, accepts it and takes the complaints logged so far.
 */
#include "driver/table_steps.h"
#include "foundation/localization/localization.h"
#include "support/app_test.h"

namespace spades {
namespace {

using testing::Contains;
using testing::HasSubstr;

class SaveFailureStory : public AppTest {
protected:
    // As on a full disk or a folder that became read-only.
    void StopWriting() {
        // Answers true for whatever step and path it is asked about, so no write gets through
        // while _NoWrites holds a value.
        _NoWrites.emplace([](Files::WriteStep, const std::string&) { return true; });
    }
    void LetWrite() { _NoWrites.reset(); }

    void ExpectToldOnce() {
        WaitForScreen(ScreenIDs::SaveFailedMessage);
        EXPECT_EQ(TextOf("UISaveFailedMessage/Title"), Localize(Text::SAVE_FAILED));
        EXPECT_EQ(TextOf("UISaveFailedMessage/Message"), Localize(Text::SAVE_FAILED_MSG));
        Tap("UISaveFailedMessage/Accept");
        // Times(1) also rules out a second complaint. The next check of complaints relies on these
        // having been taken.
        EXPECT_THAT(TakeComplaints(), Contains(HasSubstr("[SaveJournal] Cannot write")).Times(1));
    }

private:
    std::optional<Files::Faults> _NoWrites;
};

TEST_F(SaveFailureStory, ThePlayerIsToldWhenSavingStartsToFailAndAgainOnlyAfterItHasWorked) {
    TableSteps::SitDown(*this);
    TableSteps::TakeSuggestedBid(*this);
    TableSteps::WaitForTurn(*this);
    StopWriting();
    TableSteps::PlayAnyCard(*this);
    WaitForScreen(ScreenIDs::SaveFailedMessage);
    // Looked at before ExpectToldOnce accepts the message, since that lets the game go on.
    EXPECT_TRUE(GameStore::Instance()->GamePaused());
    ExpectToldOnce();
    EXPECT_FALSE(GameStore::Instance()->GamePaused());

    for (int card = 0; card < 3; ++card)
        TableSteps::PlayAnyCard(*this);
    Advance(1);
    EXPECT_FALSE(IsOpen(ScreenIDs::SaveFailedMessage));
    EXPECT_THAT(TakeComplaints(), testing::IsEmpty());

    // One card saved in between ends the first spell, so the failure after it is told anew.
    LetWrite();
    TableSteps::PlayAnyCard(*this);
    Advance(1);
    TableSteps::WaitForTurn(*this);
    StopWriting();
    TableSteps::PlayAnyCard(*this);
    ExpectToldOnce();
    LetWrite();
}

TEST_F(SaveFailureStory, AFolderThatCannotBeWrittenFromTheStartIsToldOverTheFirstScreen) {
    StopWriting();
    Start();
    ExpectToldOnce();
    WaitForScreen(ScreenIDs::WelcomeScreen);
    Tap("UIWelcomeScreen/Continue");
    WaitForScreen(ScreenIDs::Bid);
    EXPECT_FALSE(IsOpen(ScreenIDs::SaveFailedMessage));
    // Complaints of another kind may appear here; just the journal must not repeat its own.
    EXPECT_THAT(TakeComplaints(), testing::Not(Contains(HasSubstr("[SaveJournal]"))));
    LetWrite();
}

} // namespace
} // namespace spades
