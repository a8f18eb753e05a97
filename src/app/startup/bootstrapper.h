#pragma once

#include "engine/component.h"

namespace spades {

// Brings the managers to life in their fixed order behind the splash screen, then loads the game's scene.
class Bootstrapper : public Component {
private:
    void Start() override { StartRoutine(Boot()); }
    Routine Boot();
    void ShowProgress(float progress);

    Label _VersionTxt = Part("Version");
    Label _PercentageTxt = Part("Percentage");
    Animator _BarAnimator = Self();
};

} // namespace spades
