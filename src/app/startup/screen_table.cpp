/*
 * Ties each screen identity to the class that runs it, in one pass made while the application is
 * being built. The entries go into a table owned by the world, and nothing is kept here. A class
 * may serve several identities, but each name from ScreenIDs is used once.
 */
#include "app/startup/screen_table.h"

#include "progression/goals/screens/ui_daily_goals_info_screen.h"
#include "progression/goals/screens/ui_goals_screen.h"
#include "progression/leagues/screens/ui_country_screen.h"
#include "progression/leagues/screens/ui_leagues_screen.h"
#include "progression/leagues/screens/ui_promotion_league_screen.h"
#include "progression/levels/screens/ui_level_up_screen.h"
#include "progression/weekly/screens/ui_badges_screen.h"
#include "progression/weekly/screens/ui_weekly_screens.h"
#include "rewards/avatars/screens/ui_avatar_selection_screen.h"
#include "rewards/gifts/screens/ui_new_background_screen.h"
#include "rewards/themes/screens/ui_themes_screen.h"
#include "rewards/wheel/screens/ui_adjust_promo_screen.h"
#include "rewards/wheel/screens/ui_fortune_wheel_screen.h"
#include "table/screens/results/ui_end_score_screen.h"
#include "table/screens/results/ui_outcome_screens.h"
#include "table/screens/results/ui_pausing_popups.h"
#include "table/screens/results/ui_round_results_screen.h"
#include "table/screens/ui_bid_nil_screen.h"
#include "table/screens/ui_bid_screen.h"
#include "table/screens/ui_game_screen.h"
#include "ui/dialogs/ui_message_screen.h"
#include "ui/menus/profile/ui_profile_screen.h"
#include "ui/menus/profile/ui_statistics_screen.h"
#include "ui/menus/profile/ui_user_name_screen.h"
#include "ui/menus/settings/ui_developer_gate.h"
#include "ui/menus/settings/ui_language_screen.h"
#include "ui/menus/settings/ui_rate_screen.h"
#include "ui/menus/settings/ui_settings_screen.h"
#include "ui/menus/ui_main_menu_screen.h"
#include "ui/navigation/screen_classes.h"
#include "ui/onboarding/ui_carousel_screens.h"
#include "ui/onboarding/ui_tutorial_screens.h"
#include "ui/onboarding/ui_welcome_screen.h"
#include "ui/store/out_of_currency_screens.h"
#include "ui/store/ui_store_screen.h"

namespace spades {

// Needs a world to exist, since the table is fetched from it. The application calls this before it
// loads its first scene, so the table is filled by the time start-up opens a screen.
void RegisterScreens() {
    ScreenClasses& screens = World::Get<ScreenClasses>();

    // Five identities share one message class, so a change to UIMessageScreen reaches all of them.
    screens.Add<UIMessageScreen>(ScreenIDs::GenericMessage);
    screens.Add<UIMessageScreen>(ScreenIDs::Forfeit);
    screens.Add<UIMessageScreen>(ScreenIDs::SettingsMessage);
    screens.Add<UIMessageScreen>(ScreenIDs::MagicWandInfoScreen);
    screens.Add<UIMessageScreen>(ScreenIDs::SaveFailedMessage);

    screens.Add<UIMainMenuScreen>(ScreenIDs::Menu);
    screens.Add<UIStoreScreen>(ScreenIDs::Store);
    // Running out of coins and running out of wands have a class each, so a change to one does not
    // carry over to the other by itself.
    screens.Add<UINoCoinsScreen>(ScreenIDs::NoCoinsScreen);
    screens.Add<UINoMagicWandsScreen>(ScreenIDs::NoMagicWandsScreen);

    screens.Add<UIGameScreen>(ScreenIDs::Game);
    screens.Add<UIBidScreen>(ScreenIDs::Bid);
    screens.Add<UIBidNilScreen>(ScreenIDs::Nil);
    // Both welcomes run on one class. The bootstrapper chooses between the two identities by the
    // campaign mark when it paints a newcomer's first screen ahead, so both need their entry.
    screens.Add<UIWelcomeScreen>(ScreenIDs::WelcomeScreen);
    screens.Add<UIWelcomeScreen>(ScreenIDs::WelcomeAdjustScreen);
    screens.Add<UIHowToPlayScreen>(ScreenIDs::HowToPlay);
    // Unlike the welcome, this campaign screen has a class of its own, as does the promo further
    // down.
    screens.Add<UIHowToEarnMoneyAdjustScreen>(ScreenIDs::HowToEarnMoneyAdjust);
    screens.Add<UIPreTutorialScreen>(ScreenIDs::PreTutorial);
    screens.Add<UIBidTutorialScreen>(ScreenIDs::BidTutorial);

    // Class and identity are not always named alike: UIRoundResultsScreen answers to EndRound and
    // UIVictoryScreen to Win. Search for the identity when tracing who opens a screen.
    screens.Add<UIRoundResultsScreen>(ScreenIDs::EndRound);
    screens.Add<UIVictoryScreen>(ScreenIDs::Win);
    // The one identity here that comes from the screen's own class instead of ScreenIDs.
    screens.Add<UIDefeatScreen>(UIDefeatScreen::Identity);
    // Two score screens with similar names: EndScoreScreen belongs to UIEndScoreScreen, and
    // ScoreScreen to UIGameScoreScreen.
    screens.Add<UIEndScoreScreen>(ScreenIDs::EndScoreScreen);
    screens.Add<UIGameScoreScreen>(ScreenIDs::ScoreScreen);
    screens.Add<UIGameDisconnectScreen>(ScreenIDs::GameDisconnectScreen);
    screens.Add<UILevelUpScreen>(ScreenIDs::LevelUp);

    screens.Add<UIThemesScreen>(ScreenIDs::Themes);
    screens.Add<UIAvatarSelectionScreen>(ScreenIDs::AvatarSelectionScreen);
    screens.Add<UIProfileScreen>(ScreenIDs::ProfileScreen);
    screens.Add<UIStatisticsScreen>(ScreenIDs::Statistics);
    screens.Add<UIUserNameScreen>(ScreenIDs::UserName);
    screens.Add<UIDeveloperGate>(ScreenIDs::DeveloperGate);
    screens.Add<UILanguageScreen>(ScreenIDs::Language);
    screens.Add<UIRateScreen>(ScreenIDs::RateUs);
    screens.Add<UISettingsScreen>(ScreenIDs::Settings);
    screens.Add<UIFortuneWheelScreen>(ScreenIDs::FortuneWheel);
    screens.Add<UIAdjustPromoScreen>(ScreenIDs::AdjustPromoScreen);
    screens.Add<UINewBackgroundScreen>(ScreenIDs::NewBackgroundScreen);

    // The goals and the leagues each have an information screen beside the main one, with its own
    // identity and class.
    screens.Add<UIGoalsScreen>(ScreenIDs::Goals);
    screens.Add<UIDailyGoalsInfoScreen>(ScreenIDs::GoalsInfo);
    screens.Add<UILeaguesScreen>(ScreenIDs::Leagues);
    screens.Add<UILeaguesInfoScreen>(ScreenIDs::LeaguesInfo);
    screens.Add<UIPromotionLeagueScreen>(ScreenIDs::PromotionLeague);
    screens.Add<UICountryScreen>(ScreenIDs::CountryScreen);
    screens.Add<UIWeeklyIntroScreen>(ScreenIDs::WeeklyIntroScreen);
    screens.Add<UIWeeklyChallengeScreen>(ScreenIDs::WeeklyChallengeScreen);
    screens.Add<UIWeeklyPromoScreen>(ScreenIDs::WeeklyPromoScreen);
    screens.Add<UIBadgesScreen>(ScreenIDs::BadgesScreen);
}

} // namespace spades
