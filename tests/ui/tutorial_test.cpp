/*
 * Covers what guides a beginner: the tooltip channel, the messages during tricks, the tutorial's
 * bid picker, the offer to take the tutorial and the script behind it. The tests talk to the app's
 * tooltip manager through one onboarding channel and read the result back from the message node on
 * screen. App time moves only as the tests advance it or wait, so the order of messages, pauses
 * and checks is part of each case.
 */
#include "app/records/tamsel.h"
#include "driver/event_tap.h"
#include "driver/table_steps.h"
#include "engine/bundle.h"
#include "foundation/localization/localization.h"
#include "support/app_test.h"
#include "ui/navigation/ui_manager.h"
#include "ui/onboarding/tutorial_message.h"
#include "ui/onboarding/ui_pointing_hand.h"
#include "ui/onboarding/ui_tooltip_manager.h"
#include "ui/onboarding/ui_tutorial_screens.h"
#include "ui/widgets/ui_transition_overlay.h"

namespace spades {
namespace {

using namespace testing;
using enum ETooltipBehaviour;

class TutorialStory : public AppTest {
protected:
    static constexpr std::string_view kChannel = TooltipChannels::Onboarding;

    static UITooltipManager& Tooltips() { return UITooltipManager::Instance(); }
    static void Say(const char* text, ETooltipBehaviour behaviour, float seconds = 1) {
        Tooltips().ShowTooltip(kChannel, text, {}, 0, behaviour, seconds);
    }
    // A hidden message reads as empty, whatever text its node still holds.
    std::string Message() const { return IsShown("TooltipManager/Message") ? TextOf("TooltipManager/Message") : ""; }

    // Every text that shows until the channel is idle, with an empty one for each gap.
    std::vector<std::string> MessagesToTheEnd() {
        // Seeding the list with the current message keeps back() valid from the first poll.
        std::vector<std::string> seen{Message()};
        WaitUntil("the last message", [&] {
            // The text is compared before the channel is asked whether it is idle, so the gap
            // after the last message is recorded too. Two equal texts with no gap between them
            // would count as one.
            if (Message() != seen.back())
                seen.push_back(Message());
            return !Tooltips().IsChannelShowing(kChannel);
        });
        return seen;
    }

    // Nothing in the game opens it, so it goes on top of the usual picker.
    UIBidTutorialScreen& OpenTutorialPicker() {
        // The picker acts on a real bid, so the player must be seated and on turn before it opens.
        TableSteps::SitDown(*this);
        TableSteps::WaitForBidTurn(*this);
        Open(ScreenIDs::BidTutorial, Layers::Bid);
        return *UIManager::Instance().GetScreen<UIBidTutorialScreen>(ScreenIDs::BidTutorial);
    }
};

TEST_F(TutorialStory, MessagesWaitOverwriteOrGiveUp) {
    Start();
    Say("first", Abort);
    // The channel is busy with "first" from here on: Wait joins the queue, while Abort gives up,
    // which is why "dropped" never appears below.
    Say("second", Wait);
    Say("dropped", Abort);
    Say("third", Wait);
    Advance(0.9);
    EXPECT_EQ(Message(), "first");
    EXPECT_LT(Find("TooltipManager/Message").Alpha(), 1);

    // Overwrite replaces only the message on show. "second" and "third" keep their places and
    // follow it.
    Say("urgent", Overwrite);
    Advance(0.5);
    EXPECT_EQ(Find("TooltipManager/Message").Alpha(), 1);
    EXPECT_THAT(MessagesToTheEnd(), ElementsAre("urgent", "", "second", "", "third", ""));
}

TEST_F(TutorialStory, AnUnlimitedMessageStaysUntilSkippedAndASwitchedOffChannelForgetsAll) {
    Start();
    Tooltips().ShowTooltip("unknown", "lost", 1);
    EXPECT_FALSE(Tooltips().IsChannelShowing("unknown"));
    Tooltips().ShowMessageQueue();
    Advance(60);
    EXPECT_EQ(Message(), "Very Good!");
    Tooltips().Skip();
    EXPECT_EQ(Message(), "Awesome!");

    // Switching the channel off clears the message and its queue, and even Overwrite is refused
    // until it is on again. That "alone" then has no successor proves that nothing was kept.
    Tooltips().SetChannelActive(kChannel, false);
    Say("ignored", Overwrite);
    EXPECT_EQ(Message(), "");
    Tooltips().SetChannelActive(kChannel, true);
    Say("alone", Wait);
    EXPECT_THAT(MessagesToTheEnd(), ElementsAre("alone", ""));
}

TEST_F(TutorialStory, ATricksMessageEndsWithItsTimeOrWithTheTurn) {
    TableSteps::StartAtFirstTurn(*this);
    Owner guide;
    guide.StartRoutine(ShowTutorialMessage({{}, Text::TUTORIAL_MSG_2, false, false, true, 2}));
    // The message asks for 2 seconds but is still up after 2.8 and gone by 3.2, so the checks
    // leave room for its coming and going.
    Advance(2.8);
    EXPECT_EQ(Message(), Localize(Text::TUTORIAL_MSG_2));
    Advance(0.4);
    EXPECT_EQ(Message(), "");

    // Without a time the message outlasts 5 seconds, and it takes a played card to end it.
    guide.StartRoutine(ShowTutorialMessage({{}, Text::TUTORIAL_MSG_3}));
    Advance(5);
    EXPECT_EQ(Message(), Localize(Text::TUTORIAL_MSG_3));
    TableSteps::PlayAnyCard(*this);
    EXPECT_TRUE(RunUntil([&] { return Message().empty(); }, 2));
}

TEST_F(TutorialStory, TheTutorialPickerStartsOnOneAndTakesItsGuidanceAway) {
    OpenTutorialPicker().ForceHand();
    Say("Bid two", Wait, TooltipRequest::Unlimited);
    Advance(0.1);
    EXPECT_NEAR((Find("PointingHand/Hand").Position() - Find("UIBidTutorialScreen/Next").Position()).Length(), 0, 0.01);

    // The picker starts on one, so a single step up makes the bid two.
    Tap("UIBidTutorialScreen/Next");
    Tap("UIBidTutorialScreen/Confirm");
    EXPECT_EQ(TableSteps::CurrentGame().GetPlayer(HumanSeat).Bid, Bid(2));
    EXPECT_TRUE(RunUntil([&] { return !IsOpen(ScreenIDs::BidTutorial); }));
    EXPECT_FALSE(UIPointingHand::Instance().IsPlaying());
    EXPECT_EQ(Message(), "");
}

TEST_F(TutorialStory, AFirstNilIsExplainedAndThenClosesTheTutorialPickerOnly) {
    OpenTutorialPicker();
    // The explanation comes only while the flag is unset, so it is cleared before the bid is
    // confirmed. One step down from the starting one gives nil.
    Tamsel::WatchedNil().Set(false);
    Tap("UIBidTutorialScreen/Previous");
    Tap("UIBidTutorialScreen/Confirm");
    Tap("UIBidNilScreen/Continue");
    WaitForScreen(ScreenIDs::Bid);
    EXPECT_EQ(TableSteps::CurrentGame().GetPlayer(HumanSeat).Bid, Bid(0));
}

TEST_F(TutorialStory, EitherAnswerClosesTheOfferAndSkipAsksOnce) {
    Start();
    for (const char* answer : {"Yes", "No"}) {
        UITransitionOverlay::Instance().Show(Layers::Menu);
        Open(ScreenIDs::PreTutorial, Layers::TablePopup);
        Tap(answer);
        WaitForScreen(ScreenIDs::WelcomeScreen);
        WaitUntil("the overlay to lift", [&] { return !UITransitionOverlay::Instance().IsShowing(); });
    }

    int skips = 0;
    const EventTap tap([&](IFluxEvent event) { skips += event.Is<SkipTutorialEvent>(); });
    const Node skip = Instantiate<UISkipTutorialButtonRenderer>("ui", "SkipTutorialButton").Self();
    // Raised to the tooltip layer, so that the screens already open don't catch the taps meant for
    // the button.
    skip.SetSortingOrder(Layers::Tooltip);
    Tap(skip);
    // The second tap must raise no event, or the count would be 2.
    Tap(skip);
    EXPECT_EQ(skips, 1);
}

TEST_F(TutorialStory, TheScriptLeadsCardsThatItsDealGivesThePlayer) {
    Start();
    const OnboardingSettings script = OnboardingSettings::Load();
    // The same seed must give the same deal as in the tutorial, so a change to the shuffle or to
    // the order of dealing can break the script. The hand dealt first is taken as the player's.
    Deck deck(script.GameSeed);
    deck.Shuffle(false);
    const CardList hand = deck.DealCards();
    ASSERT_EQ(script.StartingPlayerID, HumanSeat);
    for (const int trick : script.Plays.Keys())
        EXPECT_THAT(std::vector(hand.begin(), hand.end()), Contains(script.GetPlayInfo(HumanSeat, trick)->Card));
    // An unknown seat, or a trick past the thirteenth, has no play and gives null instead of
    // failing.
    EXPECT_EQ(script.GetPlayInfo(5, 1), nullptr);
    EXPECT_EQ(script.GetPlayInfo(HumanSeat, 14), nullptr);
}

} // namespace
} // namespace spades
