#pragma once

#include "rewards/avatars/screens/ui_avatar_scroller.h"
#include "ui/widgets/picker_screen.h"

#include <array>

namespace spades {

// Where the player picks an avatar, with a shelf for each category. It only asks and shows: selecting and charging
// are the app store's.
class UIAvatarSelectionScreen final : public APickerScreen {
public:
    UIAvatarSelectionScreen();

    void OnFocus() override;
    void Refresh(IFluxEvent event) override;

private:
    void Fill(const std::any& data) override;
    // All shelves are read again, so that only one check mark is left.
    void ShowSelection();
    Routine ShowPurchase(Avatar avatar);

    // In the order of EAvatarCategory.
    std::array<UIAvatarScroller*, 3> _Scrollers{&Part("Normal").Add<UIAvatarScroller>(EAvatarCategory::Normal),
                                                &Part("Premium").Add<UIAvatarScroller>(EAvatarCategory::Premium),
                                                &Part("Collectible").Add<UICollectibleAvatarScroller>()};
};

} // namespace spades
