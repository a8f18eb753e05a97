/*
 * Checks the rating screen: which pages or mails it opens, and how many stars are recorded. SetUp
 * starts a new game after five won rounds, which brings up the rating first, and the bid of that
 * game follows once it is answered.
 */
#include "app/model/app_events.h"
#include "menu_story.h"
#include "support/telemetry.h"

namespace spades {
namespace {

using namespace testing;

// The rating comes before a new game, once enough rounds are won.
class RatingStory : public MenuStory {
protected:
    void SetUp() override {
        // Must be set before SitDown starts the app. With no adverts to fill, none can come
        // between the rating and the bid.
        BeforeEachStart = [] { World::Get<Device>().EditSettings().Ads.Fill = false; };
        SitDown();
        Tamsel::RoundsWon().Set(5);
        Dispatcher::Dispatch(StartNewGameEvent{EGameMode::Relaxed});
        WaitForScreen(ScreenIDs::RateUs);
    }

    static int Stars() { return Tamsel::AppRaterStars().Value(); }
};

TEST_F(RatingStory, FiveStarsLeadToTheStorePage) {
    EXPECT_FALSE(CanTap("Submit"));
    Tap("Star5");
    TapToOpen("Submit", ScreenIDs::Bid);
    EXPECT_EQ(Stars(), 5);
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://store.example/apps/spades"));
}

TEST_F(RatingStory, FewerStarsAskForFeedbackThatCannotAddRecipients) {
    Tap("Star3");
    Tap("Submit");
    // The first Submit asks for feedback, and a second one without any text leaves the screen
    // open.
    Tap("Submit");
    EXPECT_TRUE(IsOnTop(ScreenIDs::RateUs));

    Type("Feedback", "Hi &bcc=a@b");
    TapToOpen("Submit", ScreenIDs::Bid);
    EXPECT_EQ(Stars(), 3);
    // The typed & and = arrive as %26 and %3D, so they stay in the body and cannot begin a new
    // mail field.
    EXPECT_THAT(OpenedUrls(), ElementsAre(AllOf(StartsWith("mailto:support@spades.example?subject=Feedback%20Spades"),
                                                EndsWith("&body=Hi%20%26bcc%3Da%40b"))));
}

TEST_F(RatingStory, NotNowCountsAsOneStar) {
    Tap("Star4");
    TapToOpen("NotNow", ScreenIDs::Bid);
    EXPECT_EQ(Stars(), 1);
    EXPECT_THAT(Telemetry::Events(), Contains("app_rater_not_now_clicked"));
}

} // namespace
} // namespace spades
