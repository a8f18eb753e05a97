#pragma once

#include "engine/recycling_list.h"
#include "progression/weekly/weekly_store.h"
#include "ui/navigation/aui_screen.h"

namespace spades {

// The collection: every badge the player has won, with its date.
class UIBadgesScreen : public AUIPopup {
private:
    void Fill(const std::any& data) override;

    RecyclingList& _Grid = Part("Grid").Add<RecyclingList>();
    Node _NoBadgesLabel = Part("NoBadges");
    std::vector<BadgeInfo> _Badges;
};

} // namespace spades
