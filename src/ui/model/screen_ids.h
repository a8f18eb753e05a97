/*
 * Defines a small key, compared by name, that addresses screens and panels, and lists the screen
 * keys as constants. Navigation events carry a key to UIManager, which compares it with the ids on
 * its stack. The key's template name then selects the class that ScreenClasses instantiates, and
 * also serves as the key of the screen cache.
 */
#pragma once

#include <string>
#include <string_view>

namespace spades {

// Addresses a screen, or a panel. Two ids with one name are equal, whatever their templates.
template <class Kind>
struct UIIdentity {
    // A view, not a copy: the text must outlive every id made from it and every map that is keyed
    // by it. String literals, as used below, last for the whole program.
    std::string_view Name;
    // Follows Name unless a second value is given, so ScreenID{"UIBidScreen"} also loads the
    // template "UIBidScreen".
    std::string_view DefaultTemplateName = Name;

    std::string ToString() const { return std::string(Name); }
    friend constexpr bool operator==(UIIdentity a, UIIdentity b) { return a.Name == b.Name; }
};

// Declarations are enough here, since Kind is only a tag. It makes ScreenID and PanelID distinct
// types, so passing one for the other does not compile.
class AUIPanel;
class AUIScreen;
using ScreenID = UIIdentity<AUIScreen>;
using PanelID = UIIdentity<AUIPanel>;

// The three ids named "UIGenericMessage" are one screen: only one of them can be open.
namespace ScreenIDs {

constexpr ScreenID Bid{"UIBidScreen"};
constexpr ScreenID BidTutorial{"UIBidTutorialScreen"};
constexpr ScreenID Game{"UIGameScreen"};
constexpr ScreenID EndRound{"UIRoundResultsScreen"};
constexpr ScreenID Nil{"UIBidNilScreen"};
constexpr ScreenID ScoreScreen{"UIGameScoreScreen"};
constexpr ScreenID EndScoreScreen{"UIEndScoreScreen"};
constexpr ScreenID Win{"UIVictoryScreen"};
constexpr ScreenID Menu{"UIMainMenuScreen"};
constexpr ScreenID Leagues{"UILeaguesScreen"};
constexpr ScreenID LevelUp{"UILevelUpScreen"};
constexpr ScreenID Settings{"UISettingsScreen"};
constexpr ScreenID Statistics{"UIStatisticsScreen"};
constexpr ScreenID Themes{"UIThemesScreen"};
constexpr ScreenID Goals{"UIGoalsScreen"};
constexpr ScreenID GoalsInfo{"UIGoalsInfoScreen"};
constexpr ScreenID PreTutorial{"UIPreTutorialScreen"};
constexpr ScreenID HowToPlay{"UIHowToPlayScreen"};
constexpr ScreenID RateUs{"UIRateScreen"};
constexpr ScreenID LevelUpTier{"UITierLevelUpScreen"};
constexpr ScreenID LeaguesInfo{"UILeaguesInfoScreen"};
constexpr ScreenID Forfeit{"UIForfeitScreen"};
constexpr ScreenID UserName{"UIUserNameScreen"};
constexpr ScreenID Language{"UILanguageScreen"};
constexpr ScreenID SettingsMessage{"UISettingsMessageScreen"};
constexpr ScreenID GenericMessage{"UIGenericMessage"};
// While any of the three is on the stack, a push of another is dropped, because UIManager finds
// the open one by its name. For the same reason a pop of NotEnoughCoins closes an open
// BuyThemeMessage.
constexpr ScreenID BuyThemeMessage{"UIGenericMessage"};
constexpr ScreenID NotEnoughCoins{"UIGenericMessage"};
// Apart from the others, so that no other message keeps it away.
constexpr ScreenID SaveFailedMessage{"UISaveFailedMessage"};
constexpr ScreenID NoCoinsScreen{"UINoCoinsScreen"};
constexpr ScreenID GameDisconnectScreen{"UIGameDisconnectScreen"};
constexpr ScreenID DeveloperGate{"UIDeveloperGate"};
constexpr ScreenID Store{"UIStoreScreen"};
constexpr ScreenID FortuneWheel{"UIFortuneWheelScreen"};
constexpr ScreenID AvatarSelectionScreen{"UIAvatarSelectionScreen"};
constexpr ScreenID NoMagicWandsScreen{"UINoMagicWandsScreen"};
constexpr ScreenID MagicWandInfoScreen{"UIMagicWandInfoScreen"};
constexpr ScreenID NewBackgroundScreen{"UINewBackgroundScreen"};
constexpr ScreenID ProfileScreen{"UIProfileScreen"};
constexpr ScreenID CountryScreen{"UICountryScreen"};
constexpr ScreenID PromotionLeague{"UIPromotionLeagueScreen"};
constexpr ScreenID AdjustPromoScreen{"UIAdjustPromoScreen"};
constexpr ScreenID WelcomeScreen{"UIWelcomeScreen"};
constexpr ScreenID WelcomeAdjustScreen{"UIWelcomeAdjustScreen"};
constexpr ScreenID HowToEarnMoneyAdjust{"UIHowToEarnMoneyAdjustScreen"};
constexpr ScreenID WeeklyIntroScreen{"UIWeeklyIntroScreen"};
constexpr ScreenID WeeklyChallengeScreen{"UIWeeklyChallengeScreen"};
constexpr ScreenID WeeklyPromoScreen{"UIWeeklyPromoScreen"};
constexpr ScreenID BadgesScreen{"UIBadgesScreen"};

} // namespace ScreenIDs

} // namespace spades
