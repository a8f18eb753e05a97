/*
 * Flips a caption between version and build number at each tap, and counts quick taps on the side.
 * Reset loads the build number that Show puts in the caption.
 */
#include "ui/menus/settings/ui_version_label.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/world.h"
#include "foundation/assets/asset_bundle_manager.h"
#include "platform/device.h"
#include "ui/model/layers.h"
#include "ui/model/navigation_events.h"

namespace spades {
namespace {

constexpr double kQuickTapSeconds = 1;
// After the tap that starts the run.
constexpr int kQuickTapsForGate = 10;

} // namespace

UIVersionLabel::UIVersionLabel() {
    Button(Self()).OnClick(*this, [this] { VersionClicked(); });
}

void UIVersionLabel::Reset() {
    _BuildNumber = Trim(AssetBundleManager::Instance().LoadText(DataConstants::GameBundle, "buildNumber.dat"));
    Log::Info("Build number: " + _BuildNumber);
    Show(true);
}

void UIVersionLabel::VersionClicked() {
    const double now = Time().RealNow();
    // A tap more than a second after the last one starts a run at 0, so the tenth quick tap after
    // it opens the gate. The gap is measured from the previous tap, not from the start of the run.
    if (now - _LastDevClickTime > kQuickTapSeconds) {
        _DevClickCounter = 0;
    } else if (++_DevClickCounter >= kQuickTapsForGate) {
        PushScreen(ScreenIDs::DeveloperGate, Layers::DeveloperGate);
        _DevClickCounter = 0;
    }
    _LastDevClickTime = now;
    Show(!_VersionOn);
}

void UIVersionLabel::Show(bool versionOn) {
    _VersionOn = versionOn;
    _VersionTxt.SetText(versionOn ? "v" + Device::AppVersion() : "Build: " + _BuildNumber);
}

} // namespace spades
