/*
 * Turns a ranked list of players into the cells of the leaderboard. MakeLeagueRows walks the
 * players once, makes a row of each through RowOf, and puts in a separator where the zone flags of
 * two neighbours differ. It does not sort, so the players of a zone must arrive next to each
 * other.
 */
#include "progression/leagues/screens/league_rows.h"

#include "app/records/tamsel.h"
#include "base/saturating.h"
#include "base/text.h"

#include <climits>

namespace spades {
namespace {

constexpr int kPromotionSeparatorId = 100;
constexpr int kDemotionSeparatorId = 200;

// One step below Beginner is None, which has no LeagueLook, so the separator's text then gets an
// empty name.
ELeagueType Step(ELeagueType tier, int steps) {
    return ELeagueType{SaturatingAdd(static_cast<int>(tier), steps)};
}

// Points are clamped before the cast, since a double beyond the range of int has no defined
// conversion. The fraction is cut: 12.9 becomes 12.
UIPlayerLeagueData RowOf(const LeaguePlayer& player, int id) {
    return {.Id = id,
            .Rank = player.Rank,
            .UserName = player.UserInfo.UserName,
            .AvatarId = player.UserInfo.AvatarId,
            .Score = static_cast<int>(std::clamp<double>(player.Points, INT_MIN, INT_MAX)),
            .Prize = player.InPromotionRange ? Tamsel::GetLeaguePrize(player.Rank) : 0,
            .IsMe = player.IsMe,
            .Country = player.UserInfo.CountryCode,
            .Promotion = GetPromotionStatus(player)};
}

} // namespace

EPromotionType GetPromotionStatus(const LeaguePlayer& player) {
    // Promotion wins if both flags are set.
    if (player.InPromotionRange)
        return EPromotionType::Promotion;
    return player.InDemotionRange ? EPromotionType::Demotion : EPromotionType::None;
}

std::vector<UILeagueCellData> MakeLeagueRows(const std::vector<LeaguePlayer>& players, ELeagueType tier) {
    std::vector<UILeagueCellData> rows;
    // With two players promoted, two staying and one demoted, the ids come out as 0, 1, 100, 2, 3,
    // 200, 4. A zone that covers the whole board gets no separator.
    for (size_t i = 0; i < players.size(); ++i) {
        const LeaguePlayer& player = players[i];
        if (i > 0 && players[i - 1].InPromotionRange && !player.InPromotionRange)
            rows.push_back(UISeparatorLeagueData{kPromotionSeparatorId, EPromotionType::Promotion, Step(tier, 1)});
        rows.push_back(RowOf(player, static_cast<int>(i)));
        if (i + 1 < players.size() && players[i + 1].InDemotionRange && !player.InDemotionRange)
            rows.push_back(UISeparatorLeagueData{kDemotionSeparatorId, EPromotionType::Demotion, Step(tier, -1)});
    }
    return rows;
}

std::string Describe(const UILeagueCellData& row) {
    if (const auto* player = std::get_if<UIPlayerLeagueData>(&row))
        return Format("UserName: {0}, Rank: {1}, AvatarId: {2}, Score: {3}, Country: {4}", player->UserName,
                      player->Rank, player->AvatarId, player->Score, player->Country);
    return std::get<UISeparatorLeagueData>(row).Zone == EPromotionType::Promotion ? "SeparatorPromotion"
                                                                                  : "SeparatorDemotion";
}

} // namespace spades
