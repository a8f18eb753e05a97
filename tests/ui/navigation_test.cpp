/*
 * Checks how UIManager queues, stacks and layers screens. Tests push message screens over whatever
 * the app shows after Start, either through Open or by queueing requests directly, then look at
 * what is on top and what can be tapped.
 */
#include "support/app_test.h"
#include "ui/messages/ui_message_helper.h"
#include "ui/navigation/ui_manager.h"

namespace spades {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Navigation : public AppTest {
protected:
    Navigation() {
        Start();
        _Beneath = ScreenStack();
    }

    static UIManager& Manager() { return UIManager::Instance(); }
    static UIMessageData Notice() { return UIMessageHelper::Message(Text::NO_AD, Text::TRY_LATER); }

    // Waits until the manager is idle, so that queued pushes and pops have been worked off before
    // the stack is checked.
    void Settle() {
        WaitUntil("the screens to settle", [] { return Manager().IsIdle(); });
    }

    std::string _Beneath;
};

TEST_F(Navigation, ADialogTakesNoTapWhileItOpensAndIsAnsweredOnce) {
    std::vector<EMessageResponse> answers;
    UIMessageData question = Notice();
    question.Result = [&](EMessageResponse response) { answers.push_back(response); };
    Manager().QueuePush(ScreenIDs::GenericMessage, question, Layers::Message);

    // No time has passed since the push, so the dialog is still opening.
    EXPECT_FALSE(CanTap("UIGenericMessage/Accept"));
    EXPECT_FALSE(IsShown("UIGenericMessage/Cancel"));
    EXPECT_EQ(TextOf("UIGenericMessage/Accept"), "OK");
    Tap("UIGenericMessage/Accept");
    Tap("UIGenericMessage/Accept");
    // Two taps give one answer, so the callback does not run again for a dialog already answered.
    EXPECT_THAT(answers, ElementsAre(EMessageResponse::Yes));
}

TEST_F(Navigation, AScreenWithALowLayerIsDrawnAboveItsOpener) {
    Open(ScreenIDs::Forfeit, Layers::AvatarSelection, Notice());
    Open(ScreenIDs::GenericMessage, Layers::Message, Notice());

    EXPECT_TRUE(CanTap("UIGenericMessage/Accept"));
    EXPECT_FALSE(CanTap("UIForfeitScreen/Accept"));
    // The second screen asked for the lower Message layer, but is lifted to one above its opener
    // so that it covers it.
    EXPECT_EQ(Manager().GetTopScreen()->Layer(), Layers::AvatarSelection + 1);
}

TEST_F(Navigation, RequestsWaitTheirTurnAndNoneHoldsUpThoseBehindIt) {
    Open(ScreenIDs::Forfeit, Layers::AboveMenu, Notice());
    Open(ScreenIDs::GenericMessage, Layers::Message, Notice());
    // The same screen under another id.
    Manager().QueuePush(ScreenIDs::BuyThemeMessage, Notice(), Layers::Purchase);

    // Closes Forfeit itself as well as everything above it.
    Manager().QueuePopTo(ScreenIDs::Forfeit, true);
    // By its turn this pop has no screen, and the push after it no template.
    Manager().QueuePopTo(ScreenIDs::Forfeit, true);
    Manager().QueuePush(ScreenID{"UINowhere"}, {}, Layers::Message);
    Manager().QueuePush(ScreenIDs::SettingsMessage, Notice(), Layers::Message);
    // The last push has not jumped ahead of the requests queued before it.
    EXPECT_TRUE(IsOnTop(ScreenIDs::Forfeit));

    Settle();
    EXPECT_TRUE(IsOnTop(ScreenIDs::SettingsMessage));
    EXPECT_FALSE(IsOpen(ScreenIDs::Forfeit) || IsOpen(ScreenIDs::GenericMessage));
    // Only the push without a template complains. The pop that finds no screen passes silently,
    // and neither stops the final push.
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("UINowhere")));
}

} // namespace
} // namespace spades
