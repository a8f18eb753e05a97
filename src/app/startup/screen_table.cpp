#include "app/startup/screen_table.h"

#include "progression/goals/screens/ui_daily_goals_info_screen.h"
#include "progression/goals/screens/ui_goals_screen.h"
#include "progression/weekly/screens/ui_badges_screen.h"
#include "progression/weekly/screens/ui_weekly_screens.h"
#include "table/screens/ui_bid_nil_screen.h"
#include "table/screens/ui_bid_screen.h"
#include "table/screens/ui_game_screen.h"
#include "ui/dialogs/ui_message_screen.h"
#include "ui/menus/ui_main_menu_screen.h"
#include "ui/navigation/screen_classes.h"
#include "ui/onboarding/ui_carousel_screens.h"
#include "ui/onboarding/ui_welcome_screen.h"
#include "ui/store/out_of_currency_screens.h"
#include "ui/store/ui_store_screen.h"

namespace spades {

void RegisterScreens() {
    ScreenClasses& screens = World::Get<ScreenClasses>();

    screens.Add<UIMessageScreen>(ScreenIDs::GenericMessage);
    screens.Add<UIMessageScreen>(ScreenIDs::Forfeit);
    screens.Add<UIMessageScreen>(ScreenIDs::SettingsMessage);
    screens.Add<UIMessageScreen>(ScreenIDs::MagicWandInfoScreen);

    screens.Add<UIMainMenuScreen>(ScreenIDs::Menu);
    screens.Add<UIStoreScreen>(ScreenIDs::Store);
    screens.Add<UINoCoinsScreen>(ScreenIDs::NoCoinsScreen);
    screens.Add<UINoMagicWandsScreen>(ScreenIDs::NoMagicWandsScreen);

    screens.Add<UIGameScreen>(ScreenIDs::Game);
    screens.Add<UIBidScreen>(ScreenIDs::Bid);
    screens.Add<UIBidNilScreen>(ScreenIDs::Nil);
    screens.Add<UIWelcomeScreen>(ScreenIDs::WelcomeScreen);
    screens.Add<UIWelcomeScreen>(ScreenIDs::WelcomeAdjustScreen);
    screens.Add<UIHowToPlayScreen>(ScreenIDs::HowToPlay);
    screens.Add<UIHowToEarnMoneyAdjustScreen>(ScreenIDs::HowToEarnMoneyAdjust);

    screens.Add<UIGoalsScreen>(ScreenIDs::Goals);
    screens.Add<UIDailyGoalsInfoScreen>(ScreenIDs::GoalsInfo);
    screens.Add<UIWeeklyIntroScreen>(ScreenIDs::WeeklyIntroScreen);
    screens.Add<UIWeeklyChallengeScreen>(ScreenIDs::WeeklyChallengeScreen);
    screens.Add<UIWeeklyPromoScreen>(ScreenIDs::WeeklyPromoScreen);
    screens.Add<UIBadgesScreen>(ScreenIDs::BadgesScreen);
}

} // namespace spades
