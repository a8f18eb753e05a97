#pragma once

#include "rewards/themes/model/theme_category.h"

#include <string>

// What the app store hands to the screens it opens.
namespace spades {

// A climb in the league that the result screens have still to show.
struct UILeaguesData {
    bool FromVictory = false;
    int PrevRank = 0;
    int NewRank = 0;
};

// The seat whose nil bid is explained.
struct NilScreenData {
    int PlayerID = 0;
};

struct UIProfileScreenData {
    bool OpenFromMenu = false;
};

struct UIEndScoreData {
    bool Victory = false;
};

struct UINewBackgroundScreenData {
    std::string ThemeID;
    EThemeCategory Category = EThemeCategory::BG;
};

} // namespace spades
