/*
 * Plays the filling of the bar as a chain of counts, one for each level left behind and a last one
 * up to the present experience. Each full bar sets off the count of the level number, and a fixed
 * wait keeps the next fill from starting too early.
 */
#include "progression/levels/widgets/xp_bar_tween.h"

#include "foundation/localization/localization.h"
#include "progression/levels/level_manager.h"
#include "table/audio/audio_manager.h"

namespace spades {
namespace {

constexpr float kFillSeconds = 1;
constexpr float kLevelCountSeconds = 0.5f;
// Just over the fill and the level count together, 1 + 0.5 seconds, so that both end before the
// next level starts.
constexpr float kSecondsPerLevel = 1.51f;

} // namespace

XPStanding XPStanding::OfPlayer() {
    return {LevelManager::Instance().CurrentLvl(), LevelManager::Instance().CurrentXP()};
}

float XPProgress(int xp, int needed) {
    // Tested first, so 0 of 0 gives an empty bar; any other amount with 0 needed is caught by the
    // comparison below, before the division.
    if (xp <= 0)
        return 0;
    // The last level needs nothing more.
    return xp >= needed ? 1 : static_cast<float>(xp) / static_cast<float>(needed);
}

XPBarTween::XPBarTween(Animator bar, Label xpText, Label levelText, XPStanding previous, XPStanding current)
    : _BarAnimator(std::move(bar)),
      _XpText(std::move(xpText)),
      _LevelText(std::move(levelText)),
      _Previous(previous),
      _Current(current) {}

Routine XPBarTween::Run() {
    StopAll();
    const LevelManager& levels = LevelManager::Instance();
    int xp = _Previous.XP;
    for (int level = _Previous.Level; level < _Current.Level; ++level) {
        const int needed = levels.GetXpToLvl(level);
        // Only the first count starts from the old experience. From level 3 with 80 to level 5
        // with 20, the counts run from 80 to level 3's requirement, from 0 to level 4's, then from
        // 0 to 20.
        CountXP(std::exchange(xp, 0), needed, needed).OnComplete([this, level] { CountLevel(level); });
        co_await Wait(kSecondsPerLevel);
    }
    CountXP(xp, _Current.XP, levels.GetXpToLvl(_Current.Level));
}

Tween XPBarTween::CountXP(int from, int to, int needed) {
    const auto show = [this, needed](int xp) {
        _XpText.SetText(Format("{0} / {1}", xp, needed));
        _BarAnimator.SetFloat("Progress", XPProgress(xp, needed));
    };
    show(from);
    PlaySound(Sfx::ProgressBarIncreasing);
    return Play(Count(from, to, kFillSeconds, show));
}

void XPBarTween::CountLevel(int from) {
    _BarAnimator.SetFloat("Progress", 0);
    _BarAnimator.SetTrigger("LevelUp");
    Play(Count(from, from + 1, kLevelCountSeconds,
               [this](int level) { SetLocalizedText(_LevelText, Text::LV, level); }));
}

} // namespace spades
