#pragma once

#include "ui/menus/profile/ui_statistics_panels.h"
#include "ui/navigation/aui_screen.h"

namespace spades {

// The statistics by themselves, opened from the settings. Its panels stay as the player left them.
class UIStatisticsScreen : public AUIPopup {
    void Fill(const std::any&) override { _Panels.Show(); }

    UIStatisticsPanels& _Panels = Part("Panels").Add<UIStatisticsPanels>(Part("Scroll"));
};

} // namespace spades
