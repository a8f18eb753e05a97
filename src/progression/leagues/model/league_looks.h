#pragma once

#include "foundation/localization/localization_keys.h"
#include "progression/leagues/model/league.h"

namespace spades {

// The level at which the leagues open to a player.
inline constexpr int kLeaguesLevel = 4;

// How a league is presented: its name, and the ids of its crest's three pictures in the SpriteDB.
struct LeagueLook {
    ELeagueType League;
    Text Name;
    std::string_view Badge;
    std::string_view Shadow;
    std::string_view DropShadow;
};

inline constexpr LeagueLook kLeagueLooks[] = {
    {ELeagueType::Beginner, Text::NOVICE, "NoviceTier", "NoviceST", "NoviceTierDropShadow"},
    {ELeagueType::Bronze, Text::BRONZE, "BronzeTier", "BronzeST", "BronzeTierDropShadow"},
    {ELeagueType::Silver, Text::SILVER, "SilverTier", "SilverST", "SilverTierDropShadow"},
    {ELeagueType::Gold, Text::GOLD, "GoldTier", "GoldST", "GoldTierDropShadow"},
    {ELeagueType::Platinum, Text::PLATINUM, "PlatinumTier", "PlatinumST", "PlatinumTierShadow"},
    {ELeagueType::Diamond, Text::DIAMOND, "DiamondTier", "DiamondST", "DiamondTierDropShadow"}};

// Null for a value that is no league.
inline const LeagueLook* FindLeagueLook(ELeagueType league) {
    for (const LeagueLook& look : kLeagueLooks)
        if (look.League == league)
            return &look;
    return nullptr;
}

} // namespace spades
