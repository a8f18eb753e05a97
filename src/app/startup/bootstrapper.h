#pragma once

#include "engine/component.h"

#include <span>

namespace spades {

struct StartupStep;

// Brings the managers to life in their fixed order behind the splash screen, as many a frame as fit in a part of it,
// and then loads the game's scene and hands over to the app store. A step that fails is reported, and the next one goes
// ahead.
class Bootstrapper : public Component {
private:
    void Awake() override;
    void Start() override { StartRoutine(Boot()); }
    Routine Boot();
    Routine RunSteps(std::span<const StartupStep> steps);
    Routine LaunchGame();
    void ShowProgress(float progress);
    void LeaveSplash();

    Label _VersionTxt = Part("Version");
    Label _PercentageTxt = Part("Percentage");
    Animator _BarAnimator = Self();
};

} // namespace spades
