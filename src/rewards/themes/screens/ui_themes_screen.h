#pragma once

#include "app/model/app_events.h"
#include "rewards/themes/screens/ui_theme_scroller.h"
#include "ui/widgets/picker_screen.h"

namespace spades {

// Where the player browses, buys and applies themes, on three tabs: tables, cards (faces and backs) and avatar discs.
// Each thumbnail shows its theme among the ones in use.
class UIThemesScreen final : public APickerScreen {
public:
    UIThemesScreen();

    void Refresh(IFluxEvent event) override;

    // Front and Back share a tab.
    void OpenPanel(EThemeCategory category);

private:
    void Fill(const std::any& data) override;
    void ShowThemesInUse();
    Routine ShowPurchase(ThemeBoughtEvt purchase);
    UIThemeScroller& ScrollerOf(EThemeCategory category) const { return *_Scrollers.at(static_cast<size_t>(category)); }

    Node _Tabs = Part("Tabs");
    // In the order of EThemeCategory.
    std::vector<UIThemeScroller*> _Scrollers;
    Node _ActivePanel;
    Tween _TabSlide;
};

} // namespace spades
