#include "app/startup/bootstrapper.h"

#include "engine/scene.h"
#include "foundation/localization/localization_manager.h"
#include "platform/device.h"
#include "ui/navigation/ui_manager.h"

namespace spades {

Routine Bootstrapper::Boot() {
    Label(Part("Name")).SetText(Device::ProductName());
    _VersionTxt.SetText("v" + Device::AppVersion());
    LocalizationManager::Instance();
    ShowProgress(0.15f);
    co_await NextFrame();
    Scene().LoadAdditive("Spades");
    UIManager::Instance().Load();
    Scene().Unload("Bootstrap");
}

void Bootstrapper::ShowProgress(float progress) {
    _BarAnimator.SetFloat("Progress", progress);
    _PercentageTxt.SetText(std::to_string(std::lround(progress * 100)) + "%");
}

} // namespace spades
