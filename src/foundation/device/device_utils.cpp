/*
 * A routine polls the display and measures anew before it raises the signal, so listeners already
 * read the new size and ratio.
 */
#include "foundation/device/device_utils.h"

#include "engine/display.h"

namespace spades {
namespace {

constexpr double kWatchPeriod = 0.1;

DeviceRatio ClassOf(float ratio) {
    // A 540 by 960 screen gives 1.78, just under 1.8, and so Ratio_1_7.
    if (ratio < 1.4f)
        return DeviceRatio::Ratio_1_3;
    return ratio < 1.8f ? DeviceRatio::Ratio_1_7 : DeviceRatio::Ratio_2_1;
}

} // namespace

Routine DeviceUtils::Watch() {
    Measure();
    _DeviceRatio = ClassOf(_Ratio);
    while (true) {
        co_await Wait(kWatchPeriod);
        // Sizes are whole pixels.
        if (Display::Size() != _Resolution) {
            Measure();
            OnResolutionChange.Raise(_Resolution);
        }
    }
}

void DeviceUtils::Measure() {
    _Resolution = Display::Size();
    _Ratio = _Resolution.y / _Resolution.x;
}

} // namespace spades
