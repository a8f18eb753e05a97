#pragma once

#include "engine/component.h"
#include "progression/levels/widgets/xp_bar_tween.h"
#include "ui/widgets/ui_resource_animation.h"

namespace spades {

// The behaviour of the kit's `XpBar`: the player's level and experience, and the show of a grant, in which stars fly
// to the bar, the bar fills level by level, and the level-up popup may follow.
class UIXPBarRenderer : public Component {
public:
    void ShowXP();
    // Shows a grant that the caller makes within the next second. Ignored while another is being shown. The callback
    // runs when the level-up popup closes.
    void PlayXPAnimation(int xpAmount, const Node& startSrc, int starsLayer, bool showLevelUpScreen = false,
                         std::function<void()> onComplete = {});
    // Also makes the grant, even when it cannot be shown.
    void PlayAndAddXPAnimation(int xpAmount, const Node& startSrc, int starsLayer, bool showLevelUpScreen = false,
                               std::function<void()> onComplete = {});
    bool IsAnimating() const { return _XPAnimationHandle.IsRunning(); }

private:
    void OnDisable() override;
    Routine ShowGrant(bool showLevelUpScreen, std::function<void()> onComplete);

    Animator _BarAnimator = Self();
    Label _LvlTxt = Part("Level");
    Label _XpTxt = Part("Xp");
    Label _XPWonTxt = Part("XpWon");
    Node _StarTargetPlaceholder = Part("StarTarget");
    Node _StarFX = Part("StarGlow");

    XPStanding _Shown;
    int _XpWon = 0;
    UIResourceAnimation _StarAnim;
    std::optional<XPBarTween> _BarTween;
    RoutineSlot _XPAnimationHandle;
};

} // namespace spades
