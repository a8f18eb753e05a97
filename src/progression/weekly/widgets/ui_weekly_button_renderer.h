#pragma once

#include "foundation/flux/observer.h"

namespace spades {

// The behaviour of the kit's `WeeklyButton`, the menu's way to the weekly challenge. It shows this week's badge,
// whether that is won, and the time left or the level still needed.
class UIWeeklyButtonRenderer : public BaseSceneObserver {
public:
    void Refresh(IFluxEvent event) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _Countdown.Stop(); }

    void OnRemoteConfigUpdated();
    void RefreshButtonState();
    void OpenWeeklyChallenge();
    Routine UpdateTime();

    Button _Root = Bind("Root", &UIWeeklyButtonRenderer::OpenWeeklyChallenge);
    Label _TimeLeftLabel = Part("TimeLeft");
    Image _CurrentBadgeImg = Part("Badge");
    Node _CheckContainer = Part("Check");
    Node _NotificationContainer = Part("Notification");
    ClipPlayer _Animation = Self();
    RoutineSlot _Countdown;
};

} // namespace spades
