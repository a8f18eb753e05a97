#pragma once

#include "foundation/singletons/scene_singleton.h"

namespace spades {

// Fades the whole screen out and in again, and takes every tap in between.
class UITransitionOverlay final : public SceneSingleton<UITransitionOverlay> {
public:
    static constexpr const char* TemplateName = "Prefabs/TransitionOverlay";

    // Ignored while showing.
    void Show(int layer);
    // Ignored unless showing, which it still is during the delay.
    void Hide(float delay);

    bool IsShowing() const { return _IsShowing; }
    bool IsPlayingAnimation() const { return _IsPlayingAnimation; }

private:
    bool PersistOnLoad() const override { return false; }
    void Initialize() override { _Root.Hide(); }

    Routine DoHide(float delay);
    Routine PlayClip(const char* clip);

    ClipPlayer _Root = Part("Root");
    bool _IsShowing = false;
    bool _IsPlayingAnimation = false;
    RoutineSlot _AnimHandle;
};

} // namespace spades
