/*
 * Drives the menu button from two sides: events and remote config changes decide what is shown,
 * while a routine keeps the label's text current. Enabling the component brings visibility, badge
 * state and label up to date in that order, and disabling it stops the routine. The level
 * requirement is read from config at each use, so the label and the tap follow a changed value
 * without being told.
 */
#include "progression/weekly/widgets/ui_weekly_button_renderer.h"

#include "app/records/tamsel.h"
#include "foundation/localization/localization.h"
#include "foundation/time/time_keeper.h"
#include "progression/levels/level_manager.h"
#include "progression/weekly/model/weekly_events.h"
#include "progression/weekly/week_calendar.h"
#include "progression/weekly/weekly_store.h"
#include "table/audio/audio_manager.h"
#include "ui/messages/ui_message_helper.h"
#include "ui/model/layers.h"
#include "ui/model/navigation_events.h"

namespace spades {
namespace {

// While the button is locked, its label shows a level and not a clock, so it is looked at again
// only every 600 seconds. A level gained in between shows at the next look or when the button is
// enabled again.
constexpr double kLockedRefreshSeconds = 600;

int MinimumLevel() {
    return Tamsel::WeeklyBoss()->min_player_level;
}

bool IsLocked() {
    return LevelManager::Instance().CurrentLvl() < MinimumLevel();
}

} // namespace

void UIWeeklyButtonRenderer::Awake() {
    if (WeeklyStore::InstanceExists())
        WeeklyStore::Instance()->RegisterObserver(this);
    Tamsel::RegisterAction(*this, [this] { OnRemoteConfigUpdated(); });
}

void UIWeeklyButtonRenderer::OnEnable() {
    OnRemoteConfigUpdated();
    RefreshButtonState();
    _Countdown.Replace(UpdateTime());
}

void UIWeeklyButtonRenderer::OnRemoteConfigUpdated() {
    // The store is missing only when its step of start-up failed.
    _Root.SetActive(Tamsel::WeeklyBoss()->enabled && WeeklyStore::InstanceExists());
}

void UIWeeklyButtonRenderer::Refresh(IFluxEvent event) {
    if (event.Is<OnWeeklyTimerOverEvent, OnBadgeReadyEvent, OnBadgeClaimedEvent>())
        RefreshButtonState();
}

// Completed and pending together pick one of three states: not completed shows neither mark,
// completed with a badge pending shows the notification, and completed with none pending shows the
// check. A pending value of 0 means that no badge waits.
void UIWeeklyButtonRenderer::RefreshButtonState() {
    if (!WeeklyStore::InstanceExists())
        return;
    _CurrentBadgeImg.SetSprite(WeeklyStore::Instance()->GetCurrentBadgeInfo().Sprite);
    const bool completed = WeeklyStore::IsWeekCompleted();
    const bool pending = Tamsel::WeeklyData()->PendingUnlockedBadge != 0;
    _NotificationContainer.SetActive(completed && pending);
    _CheckContainer.SetActive(completed && !pending);
    // With a badge still pending no clip is started here, so whatever was playing is left alone.
    if (!completed)
        _Animation.Play("Ani_SecondaryButtonAvailable");
    else if (!pending)
        _Animation.Play("Ani_WeeklyChallengeCompleted");
}

void UIWeeklyButtonRenderer::OpenWeeklyChallenge() {
    _Animation.Play("Ani_SecondaryButtonPress");
    PlaySound(Sfx::ButtonNormal);
    // The level is tested first, so a player below it gets the message even if the challenge is
    // active.
    if (IsLocked())
        UIMessageHelper::ShowWeeklyBossUnderLevel(MinimumLevel(), Layers::AboveMenu);
    else if (Tamsel::WeeklyBossState()->IsActive)
        PushScreen(ScreenIDs::WeeklyChallengeScreen, Layers::AboveMenu);
    else
        PushScreen(ScreenIDs::WeeklyIntroScreen, Layers::AboveMenu);
}

Routine UIWeeklyButtonRenderer::UpdateTime() {
    for (;;) {
        CountdownText countdown = FormatCountdown(WeeklyStore::NextWeekDate() - TimeKeeper::UtcNow());
        // Replaces the refresh interval along with the text; the wait below would otherwise follow
        // the week's countdown.
        if (IsLocked())
            countdown = {Localize(Text::UNLOCKS_AT, MinimumLevel()), kLockedRefreshSeconds};
        SetLocalizedTextLiteral(_TimeLeftLabel, countdown.Text);
        co_await WaitRealTime(countdown.RefreshSeconds);
    }
}

} // namespace spades
