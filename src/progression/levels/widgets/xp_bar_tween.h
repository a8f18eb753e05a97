#pragma once

#include "engine/widgets.h"

namespace spades {

// A level, and the experience gathered inside it.
struct XPStanding {
    int Level = 1;
    int XP = 0;

    static XPStanding OfPlayer();
};

// The share of the bar that so much experience fills.
float XPProgress(int xp, int needed);

// Fills an experience bar for one grant: to the brim for each level that was left behind, then up to where the player
// stands now.
class XPBarTween : private Owner {
public:
    XPBarTween(Animator bar, Label xpText, Label levelText, XPStanding previous, XPStanding current);

    // Starts from the beginning.
    void Animate() { _AnimHandle.Replace(Run()); }
    void Stop() { _AnimHandle.Stop(); }
    // Until the last count has begun.
    bool IsAnimating() const { return _AnimHandle.IsRunning(); }

private:
    Routine Run();
    Tween CountXP(int from, int to, int needed);
    void CountLevel(int from);

    Animator _BarAnimator;
    Label _XpText;
    Label _LevelText;
    XPStanding _Previous;
    XPStanding _Current;
    RoutineSlot _AnimHandle;
};

} // namespace spades
