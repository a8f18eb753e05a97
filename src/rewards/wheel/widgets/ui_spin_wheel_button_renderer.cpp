/*
 * Runs one loop while the component is enabled, which shows either an available wheel or a
 * countdown and decides how long to sleep before it looks again. A click ends that loop and leads
 * from the menu to the wheel's screen. The clip, the caption and the interactable state are set
 * together, so they agree.
 */
#include "rewards/wheel/widgets/ui_spin_wheel_button_renderer.h"

#include "app/records/tamsel.h"
#include "foundation/localization/localization.h"
#include "progression/weekly/week_calendar.h"
#include "rewards/wheel/fortune_wheel_manager.h"
#include "table/audio/audio_manager.h"
#include "ui/model/layers.h"
#include "ui/model/navigation_events.h"

namespace spades {
namespace {

constexpr std::string_view kAnimWheelAvailable = "Ani_SecondaryButtonAvailable";
constexpr std::string_view kAnimWheelUnavailable = "Ani_SecondaryButtonUnavailable";
constexpr std::string_view kAnimWheelPressed = "Ani_SecondaryButtonPress";
constexpr double kRefreshSeconds = 0.1;

} // namespace

Routine UISpinWheelButtonRenderer::KeepUpToDate() {
    FortuneWheelManager& wheel = FortuneWheelManager::Instance();
    wheel.CheckData();
    while (Tamsel::IsFortuneWheelEnabled()) {
        double seconds = kRefreshSeconds;
        // The clip doubles as the mark of what is shown: while it plays, the passes made every 0.1
        // seconds leave the button alone.
        if (wheel.IsTodayCompleted())
            seconds = ShowCountdown();
        else if (!_Animation.IsPlaying(kAnimWheelAvailable))
            ShowAvailable();
        co_await WaitRealTime(seconds);
        if (wheel.Data().IsDirty())
            wheel.CheckData();
    }
    // Reached only when the feature is switched off; the loop starts again at the next OnEnable.
    _Button.Hide();
}

void UISpinWheelButtonRenderer::ShowAvailable() {
    _Animation.Play(kAnimWheelAvailable);
    SetLocalizedText(_LabelTxt, Text::MN_DAILY_WHEEL_TITLE);
    _Button.SetInteractable(true);
}

double UISpinWheelButtonRenderer::ShowCountdown() {
    const CountdownText countdown = FormatCountdown(FortuneWheelManager::Instance().Data().TimeToNextFreeSpin());
    SetLocalizedTextLiteral(_LabelTxt, countdown.Text);
    _Animation.Play(kAnimWheelUnavailable);
    _Button.SetInteractable(false);
    return countdown.RefreshSeconds;
}

void UISpinWheelButtonRenderer::OnWheelClicked() {
    // Stopped first, or the loop's next pass could replace the pressed clip.
    _UpdateLoop.Stop();
    _Animation.Play(kAnimWheelPressed);
    PlaySound(Sfx::ButtonNormal);
    PopScreen(ScreenIDs::Menu);
    if (FortuneWheelManager::Instance().IsTodayCompleted())
        return;
    // Only a click that goes on to open the wheel is counted.
    Tamsel::IncrementAndSave(Tamsel::WheelClickCounter());
    PushScreen(ScreenIDs::FortuneWheel, Layers::FortuneWheel);
}

} // namespace spades
