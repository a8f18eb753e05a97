#pragma once

#include "engine/recycling_list.h"
#include "progression/leagues/screens/league_rows.h"

// The pieces of which the league screens are made.
namespace spades {

// Moves the template `Trend`, the arrow that says which way a rank is heading.
void ShowTrend(const ClipPlayer& arrow, EPromotionType zone);

// A league's crest and name, in a screen that has a `Crest` and a label "LeagueName".
class UILeagueCrest {
public:
    explicit UILeagueCrest(const Node& screen);

    // A value that is no league leaves what is shown.
    void Show(ELeagueType tier) const;
    const Node& Badge() const { return _Badge; }

private:
    Image _Badge;
    Image _Shadow;
    Image _DropShadow;
    Label _Name;
};

// The leaderboard's list, which opens at the player's own row.
class UILeaguesScroller : public Component {
public:
    void Open(std::vector<UILeagueCellData> rows);
    void JumpToUser();

private:
    RecyclingList& _Scroller = Self().Add<RecyclingList>();
    std::vector<UILeagueCellData> _Data;
};

} // namespace spades
