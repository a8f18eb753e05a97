#pragma once

#include "base/enum.h"
#include "foundation/singletons/scene_singleton.h"

namespace spades {

SPADES_ENUM(DeviceRatio, None, Ratio_1_3, Ratio_1_7, Ratio_2_1);

enum class ScreenOrientation { Portrait, LandscapeLeft };

// Watches the screen's size ten times a second, and announces changes.
class DeviceUtils final : public SceneSingleton<DeviceUtils> {
public:
    Vec2 Resolution() const { return _Resolution; }
    // Height divided by width.
    float Ratio() const { return _Ratio; }
    // As the screen was when the watch began.
    spades::DeviceRatio DeviceRatio() const { return _DeviceRatio; }
    // The game is played upright only, so OnOrientationChange is never raised.
    static ScreenOrientation GetCurrentOrientation() { return ScreenOrientation::Portrait; }

    Signal<Vec2> OnResolutionChange;
    Signal<ScreenOrientation> OnOrientationChange;

private:
    void Start() override { _Handle.Replace(Watch()); }
    Routine Watch();
    void Measure();

    Vec2 _Resolution;
    float _Ratio = 0;
    spades::DeviceRatio _DeviceRatio = spades::DeviceRatio::None;
    RoutineSlot _Handle;
};

} // namespace spades
