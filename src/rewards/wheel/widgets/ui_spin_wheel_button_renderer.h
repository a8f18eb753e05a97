#pragma once

#include "engine/component.h"

namespace spades {

// The menu's way to the fortune wheel, for the kit's WheelButton. Once today's spins are used it is disabled and
// counts down to the next wheel.
class UISpinWheelButtonRenderer final : public Component {
private:
    void OnEnable() override { _UpdateLoop.Replace(KeepUpToDate()); }
    void OnDisable() override { _UpdateLoop.Stop(); }

    Routine KeepUpToDate();
    void ShowAvailable();
    // Gives the seconds for which the text holds.
    double ShowCountdown();
    void OnWheelClicked();

    ClipPlayer _Animation = Self();
    Button _Button = Bind("Root", &UISpinWheelButtonRenderer::OnWheelClicked);
    Label _LabelTxt = Part("Caption");
    RoutineSlot _UpdateLoop;
};

} // namespace spades
