#pragma once

#include "base/vec2.h"
#include "game/model/emoji_action.h"
#include "game/rules/game_options.h"
#include "progression/goals/model/goal_events.h"
#include "rewards/themes/model/theme_category.h"

#include <string>

// The events that the app store handles, and those that it emits of its own.
namespace spades {

class GameStore;

SPADES_ENUM(ESetting, Sounds, MercyRule, BidSuggestions, WinningScore, SandbagPenalty, ShowReactions, CardSorting,
            IndividualBids, RightHand);
SPADES_ENUM(EGameOrigin, Normal, ColdStart, WeeklyRewardedAd);
SPADES_ENUM(EResourceType, Diamond, Star, MagicWand);

struct StartNewGameEvent {
    EGameMode Mode = EGameMode::Relaxed;
    EGameOrigin Origin = EGameOrigin::Normal;
};

// Rewards and purchases. Observers get AddMagicWandsEvent with 0 when wands were spent or bought.
struct AddDiamondsEvent {
    int Diamonds = 0;
};
struct AddMagicWandsEvent {
    int Wands = 0;
};
struct AddRoundsWonEvent {
    int Rounds = 0;
};
struct BuyInAppEvent {
    std::string ProductID;
};

// Avatars and themes.
struct AvatarPurchasedEvent {
    std::string Avatar;
};
struct SelectAvatarEvent {
    std::string Avatar;
};
struct ThemeSelectedEvent {
    EThemeCategory Category = EThemeCategory::BG;
    std::string ID;
    int Cost = 0;
    bool FromOffer = false;
};

// The player's preferences and identity.
struct ChangeConfigSettingEvent {
    ESetting Setting = ESetting::Sounds;
    bool On = false;
};
struct ChangeLanguageEvent {
    std::string IsoCode;
};
struct ChangeUserNameEvent {
    std::string UserName;
};
struct ChangeUserCountryEvent {
    std::string CountryCode;
};
struct UserInfoChangedEvent {};
struct UserRatedAppEvent {
    int Stars = 0;
};

// News for the screens.
struct ShowPlayerEmojiEvent {
    EmojiAction Emoji;
};
struct RemoteConfigUpdatedEvent {};
struct SetAvatarIconPositionEvent {
    Vec2 Position;
};
struct ShowAvatarIconEvent {
    bool Show = false;
};

// These go from the app store to its observers, never through the dispatcher.
struct GameStoreCreatedEvent {
    GameStore* Store = nullptr;
};
// The game on the table was given up or has ended, and its store is gone; the next one is yet to come.
struct GameLeftEvent {};
struct ChangedThemeEvt {
    EThemeCategory Category = EThemeCategory::BG;
};
struct ThemeBoughtEvt {
    std::string ThemeID;
    int Cost = 0;
    EThemeCategory Category = EThemeCategory::BG;
};
struct UserBoughtConsumableInAppEvent {
    std::string ProductID;
    EResourceType ResourceType = EResourceType::Diamond;
    bool IsInGameProduct = false;
};

} // namespace spades
