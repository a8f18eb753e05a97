#pragma once

#include "base/udictionary.h"

namespace spades {

// A higher value is a better tier.
SPADES_ENUM(ELeagueType, None, Beginner, Bronze, Silver, Gold, Platinum, Diamond);
SPADES_ENUM(ELeagueRegion, All, Country, Count);
SPADES_ENUM(ELeagueTimeSpan, All, Month, Week, Count);
SPADES_ENUM(ELeagueScoreType, Score, Merge);

// Who a player is to the others in a league.
struct LeagueUser {
    static constexpr int kNoAvatar = -1;

    std::string UserName;
    std::string CountryCode;
    int AvatarId = kNoAvatar; // the server's id

    SPADES_RECORD(UserName, CountryCode, AvatarId)
};

// One row of the leaderboard.
struct LeaguePlayer {
    static constexpr int kUnranked = 9999;

    LeagueUser UserInfo;
    double Points = 0;
    int Rank = 0;
    bool InPromotionRange = false;
    bool InDemotionRange = false;
    bool IsMe = false;

    void Reset() {
        UserInfo = {};
        Points = 0;
        Rank = kUnranked;
    }

    SPADES_RECORD(UserInfo, Points, Rank, InPromotionRange, InDemotionRange, IsMe)
};

// This week's leaderboard, in rank order, with a copy of the player's own row.
struct League {
    std::vector<LeaguePlayer> Players;
    LeaguePlayer User;
    ELeagueRegion Region = ELeagueRegion::All;
    ELeagueTimeSpan TimeSpan = ELeagueTimeSpan::All;
    ELeagueScoreType ScoreType = ELeagueScoreType::Score;
    bool UserInLeague = false;

    SPADES_RECORD(Players, User, Region, TimeSpan, ScoreType, UserInLeague)
};

// How one week ended.
struct WeeklyLeagueData {
    std::string Week;   // "9/2024"
    std::string League; // the name of an ELeagueType
    int Pos = 0;

    SPADES_RECORD(Week, League, Pos)
};

// The past weeks, and the avatars picked for rivals who have none, so that a name keeps its face.
struct WeeklyLeaguesData {
    using AvatarRandomIdDictionary = UDictionary<std::string, int>;

    std::vector<WeeklyLeagueData> WeeklyLeagues;
    AvatarRandomIdDictionary RandomPlayersAvatars;
    // The experience that a promotion has earned and the player has not received yet.
    int UnpaidPrize = 0;

    SPADES_RECORD_AS("_WeeklyLeagues, _RandomPlayersAvatars, _UnpaidPrize", WeeklyLeagues, RandomPlayersAvatars,
                     UnpaidPrize)
};

} // namespace spades
