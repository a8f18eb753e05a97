/*
 * Shows the week's wins on a bar and animates those gained since the last visit. Play either sets
 * the final state at once or starts a routine that counts up and, once the goal is reached, flies
 * the badge into the collection. The flight ends by dispatching the claim that clears the store's
 * pending badge, so a routine cut off earlier leaves the badge pending.
 */
#include "progression/weekly/widgets/ui_weekly_bar_renderer.h"

#include "engine/tweens.h"
#include "foundation/localization/localization.h"
#include "progression/weekly/model/weekly_events.h"
#include "progression/weekly/weekly_store.h"
#include "table/audio/audio_manager.h"
#include "table/pools/objects_spawner.h"

namespace spades {
namespace {

constexpr float kDelay = 0.5f;
constexpr float kSecondsPerWin = 0.5f;
constexpr float kPauseBeforeFlight = 0.5f;
constexpr float kFlightSeconds = 1;
constexpr float kArrivalScale = 0.75f;

} // namespace

void UIWeeklyBarRenderer::SetProgress(int winsRequired, float progress) {
    Self().Set("winsRequired", winsRequired);
    _Animator.SetFloat("Victories", progress);
    // The animator gets the raw value, but the text stops at the goal: 5.6 of 5 rounds to 6 and
    // reads 5/5.
    const long wins = std::max(0L, std::min<long>(std::lrint(progress), winsRequired));
    SetLocalizedText(_VictoriesTxt, Text::VICTORIES, Format("{0}/{1}", wins, winsRequired));
}

void UIWeeklyBarRenderer::Play(int winsRequired, int lastProgress, int currentProgress) {
    // Replacing a running routine could cut it off before it claims the badge.
    if (IsAnimating())
        return;
    if (lastProgress < currentProgress)
        return _Animation.Replace(CountUp(winsRequired, std::max(0, lastProgress), currentProgress));
    SetProgress(winsRequired, static_cast<float>(currentProgress));
    _Animator.SetBool("HasCompleted", currentProgress >= winsRequired);
}

Routine UIWeeklyBarRenderer::CountUp(int winsRequired, int from, int to) {
    const bool completes = to >= winsRequired;
    const auto start = static_cast<float>(from);
    // The unit beyond the goal is the badge's own moment.
    const float target = static_cast<float>(to) + (completes ? 1 : 0);
    const auto show = [this, winsRequired](float value) { SetProgress(winsRequired, value); };
    show(start);
    PlaySound(Sfx::ProgressBarIncreasing);
    // From 3 to 5 wins of 5 the target is 6, so the count takes 0.5 * 3 = 1.5 s after the delay.
    const Tween count =
        Component::Play(Animate(start, target, kSecondsPerWin * (target - start), show).SetDelay(kDelay));
    co_await WaitWhile([&count] { return count.IsPlaying(); });
    if (!completes)
        co_return;
    _Animator.SetBool("HasCompleted", true);
    co_await UnlockBadge();
}

Routine UIWeeklyBarRenderer::UnlockBadge() {
    const Ref<UIBadgePoolObject> badge = ObjectsSpawner::Instance().Take<UIBadgePoolObject>("Badge");
    // If the spawner gives no badge, only the flight is skipped; the claim must still go out, or
    // the pending badge would hold its week open.
    if (badge) {
        const Node icon = badge->Self();
        badge->Image.SetSprite(WeeklyStore::Instance()->GetCurrentBadgeInfo().Sprite);
        icon.SetParent(_Collectible.Parent());
        icon.SetScale(1);
        icon.SetLocalPosition({});
        badge->SetLayer(_BaseLayer + 1);
        co_await Wait(kPauseBeforeFlight);

        // Under this parent the move's end, local zero, is the collection target itself.
        icon.SetParent(_CollectTarget);
        icon.SetScale(1);
        const Tween flight =
            Component::Play(Sequence()
                                .Append(LocalMove(icon, {}, kFlightSeconds).SetEase(Ease::InBack))
                                .Join(Scale(icon, kArrivalScale, kFlightSeconds).SetEase(Ease::InBack)));
        co_await WaitWhile([&flight] { return flight.IsPlaying(); });
    }
    // The claim can move the store on to a new week's badge, so the sprite has to be read before
    // it.
    Dispatcher::Dispatch(OnBadgeClaimedEvent{});
    if (badge)
        badge->Release();
    PlaySound(Sfx::Star1);
}

} // namespace spades
