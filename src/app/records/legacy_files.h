#pragma once

#include "foundation/persistence/persistent_data_helper.h"
#include "progression/leagues/model/league.h"
#include "progression/leagues/model/tier.h"

// The save files that earlier versions kept in place of the record store, with the members that still matter.
namespace spades {

struct ConfigData : PersistentDataHelper<ConfigData> {
    static constexpr std::string_view kFileName = "CfgData";

    std::string _CurLanguageISO;
    bool _Sounds = false;
    bool _BidSuggestion = false;
    bool _MercyRule = false;
    bool _WinScoreHigh = false;
    bool _SandbagPenalty = false;
    bool _ShowReactions = false;
    bool _CardSortHigh = false;
    bool _IndividualBids = false;
    bool _RightHand = false;

    SPADES_RECORD(_CurLanguageISO, _Sounds, _BidSuggestion, _MercyRule, _WinScoreHigh, _SandbagPenalty, _ShowReactions,
                  _CardSortHigh, _IndividualBids, _RightHand)
};

struct UserData : PersistentDataHelper<UserData> {
    static constexpr std::string_view kFileName = "UserData";

    int _Sessions = 0;
    int _RateStars = 0;
    int _Coins = 0;
    int _MagicWands = -1; // a file from before there were wands; the next session grants the first ones
    int _GamesWon = 0;
    int _GamesLost = 0;
    int _GamesStarted = 0;
    int _RoundsWon = 0;
    int _RoundsLost = 0;
    int _RoundsStarted = 0;
    int _LastFirstPlayerID = 0;
    int _WatchBannerCount = 0;
    int _WatchInterCount = 0;
    int _WatchRewardCount = 0;
    int _WatchTiersCount = 0;
    int _ClickedWheelCount = 0;
    bool _WatchedNil = false;
    bool _WatchedAdjustPromo = false;
    bool _UsedWand = false;
    bool _ReceivedOffer = false;

    SPADES_RECORD(_Sessions, _RateStars, _Coins, _MagicWands, _GamesWon, _GamesLost, _GamesStarted, _RoundsWon,
                  _RoundsLost, _RoundsStarted, _LastFirstPlayerID, _WatchBannerCount, _WatchInterCount,
                  _WatchRewardCount, _WatchTiersCount, _ClickedWheelCount, _WatchedNil, _WatchedAdjustPromo, _UsedWand,
                  _ReceivedOffer)
};

struct LeaguesData : PersistentDataHelper<LeaguesData> {
    static constexpr std::string_view kFileName = "LeaguesData";

    LeagueUser _LeagueUser;
    League _League;
    ELeagueType _LeagueType = ELeagueType::None;
    std::vector<WeeklyLeagueData> _WeeklyLeagues;
    WeeklyLeaguesData::AvatarRandomIdDictionary _RandomPlayersAvatars;
    int _Year = 0;
    int _Week = 0;
    int _Group = 0;
    bool _IsUserInLeague = false;
    bool _NotifiedWeekEnd = false;
    std::string _LastLogin;
    int _PromoteThreshold = 0;
    int _Sessions = 0;

    SPADES_RECORD(_LeagueUser, _League, _LeagueType, _WeeklyLeagues, _RandomPlayersAvatars, _Year, _Week, _Group,
                  _IsUserInLeague, _NotifiedWeekEnd, _LastLogin, _PromoteThreshold, _Sessions)
};

// A step on a ladder that is gone. Nothing is taken from it.
struct LeagueDataLegacy : PersistentDataHelper<LeagueDataLegacy> {
    static constexpr std::string_view kFileName = "LeagueData";

    ETier _CurrentLeagueTier = ETier::Novice;
    bool _Migrated = false;

    // Below gold there was nothing to carry over.
    void Init() {
        if (_CurrentLeagueTier < ETier::Gold_1)
            SetMigrated();
    }
    void SetMigrated() {
        _Migrated = true;
        Save();
    }

    SPADES_RECORD(_CurrentLeagueTier, _Migrated)
};

// A copy of remote configuration, which is only deleted.
inline constexpr std::string_view kGameConfigDataFileName = "GameConfigData";

} // namespace spades
