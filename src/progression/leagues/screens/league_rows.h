#pragma once

#include "progression/leagues/model/league.h"

#include <variant>

namespace spades {

enum class EPromotionType { None, Promotion, Demotion };

// A player's line of the leaderboard.
struct UIPlayerLeagueData {
    int Id = 0;
    int Rank = 0;
    std::string UserName;
    int AvatarId = LeagueUser::kNoAvatar;
    int Score = 0;
    // In experience; 0 outside the promotion zone.
    int Prize = 0;
    bool IsMe = false;
    std::string Country;
    EPromotionType Promotion = EPromotionType::None;
};

// The line at which a zone ends, and the league to which those beyond it move.
struct UISeparatorLeagueData {
    int Id = 0;
    EPromotionType Zone = EPromotionType::Promotion;
    ELeagueType NextRank = ELeagueType::None;
};

using UILeagueCellData = std::variant<UIPlayerLeagueData, UISeparatorLeagueData>;

EPromotionType GetPromotionStatus(const LeaguePlayer& player);

// The players of a league of that tier in their order, with a separator below the promotion zone and one above the
// demotion zone.
std::vector<UILeagueCellData> MakeLeagueRows(const std::vector<LeaguePlayer>& players, ELeagueType tier);

// For a developer.
std::string Describe(const UILeagueCellData& row);

} // namespace spades
