/*
 * Shows the player's standing and animates a grant on top of it. The standing is noted before the
 * grant, read again once the stars have flown, and the difference is handed to an XPBarTween. A
 * running show turns further ones away, and a level-up popup can follow at the end.
 */
#include "progression/levels/widgets/ui_xp_bar_renderer.h"

#include "foundation/localization/localization.h"
#include "progression/levels/level_manager.h"
#include "progression/levels/model/level_up_screen_data.h"
#include "ui/model/layers.h"
#include "ui/model/navigation_events.h"

namespace spades {
namespace {

constexpr int kStars = 15;
constexpr float kStarScale = 0.5f;
// Also the time a caller of PlayXPAnimation has to make its grant, since the new standing is read
// when it ends.
constexpr float kFlightSeconds = 1;
// Long enough for the bar's last count.
constexpr float kSettleSeconds = 1.2f;

} // namespace

void UIXPBarRenderer::ShowXP() {
    _BarTween.reset();
    _Shown = XPStanding::OfPlayer();
    const int needed = LevelManager::Instance().XpToNextLvl();
    _XPWonTxt.SetText(Format("+{0}", _XpWon));
    SetLocalizedText(_LvlTxt, Text::LV, _Shown.Level);
    _XpTxt.SetText(Format("{0}/{1}", _Shown.XP, needed));
    _BarAnimator.SetFloat("Progress", XPProgress(_Shown.XP, needed));
}

void UIXPBarRenderer::PlayXPAnimation(int xpAmount, const Node& startSrc, int starsLayer, bool showLevelUpScreen,
                                      std::function<void()> onComplete) {
    if (IsAnimating())
        return;
    _XpWon = xpAmount;
    ShowXP();
    _StarAnim = UIResourceAnimation(startSrc, _StarTargetPlaceholder, kStars, EResourceType::Star, starsLayer);
    _XPAnimationHandle.Replace(ShowGrant(showLevelUpScreen, std::move(onComplete)));
}

void UIXPBarRenderer::PlayAndAddXPAnimation(int xpAmount, const Node& startSrc, int starsLayer, bool showLevelUpScreen,
                                            std::function<void()> onComplete) {
    // Has to come before AddXP: it notes the old standing, and with the experience already added
    // the bar would have nothing to fill.
    PlayXPAnimation(xpAmount, startSrc, starsLayer, showLevelUpScreen, std::move(onComplete));
    LevelManager::Instance().AddXP(xpAmount);
}

// Stopping the routine midway skips its own hiding of the glow, so that is done here. The
// experience itself is not touched, as LevelManager holds it.
void UIXPBarRenderer::OnDisable() {
    _XPAnimationHandle.Stop();
    _StarAnim.Stop();
    _StarFX.Hide();
}

Routine UIXPBarRenderer::ShowGrant(bool showLevelUpScreen, std::function<void()> onComplete) {
    _StarFX.Show();
    _StarAnim.Show({.Scale = kStarScale});
    co_await Wait(kFlightSeconds);

    const XPStanding reached = XPStanding::OfPlayer();
    const bool leveledUp = reached.Level > _Shown.Level;
    _BarTween.emplace(_BarAnimator, _XpTxt, _LvlTxt, _Shown, reached).Animate();
    // ShowXP may drop the tween during this wait, so an empty one counts as finished.
    co_await WaitWhile([this] { return _BarTween && _BarTween->IsAnimating(); });
    _StarFX.Hide();
    co_await Wait(kSettleSeconds);

    if (leveledUp && showLevelUpScreen)
        PushScreen(ScreenIDs::LevelUp, Layers::LevelUp,
                   LevelUpScreenData{.OpenFromVictory = true, .AutoClose = true, .OnClose = std::move(onComplete)});
}

} // namespace spades
