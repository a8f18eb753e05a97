/*
 * Leads the player from the offer of a spin through the turning wheel to the next offer. A click
 * reaches SpinWheel directly or by way of an advert, and the Spin routine then asks the manager
 * for the prize, turns the wheel, presents the prize and ends in Finish. OfferSpin is the resting
 * state that sets the buttons and, when no spin is left, starts the countdown. The screen reads
 * the manager's live record but remembers in _SlicesUntil which wheel its slices show.
 */
#include "rewards/wheel/screens/ui_fortune_wheel_screen.h"

#include "foundation/localization/localization.h"
#include "progression/weekly/week_calendar.h"
#include "rewards/avatars/avatar_manager.h"
#include "rewards/wheel/widgets/fortune_wheel.h"
#include "services/analytics/analytics_manager.h"
#include "table/audio/audio_manager.h"

namespace spades {
namespace {

// The sound "SpinningWheel" is composed to these times.
constexpr float kFortuneWheelFlashSpeed = 14;
constexpr double kFlashStepSeconds = 0.175;
constexpr double kWindUpSeconds = 1.25;
constexpr double kPointerSeconds = 0.1;
constexpr double kHighlightSeconds = 0.5;
constexpr double kCountdownStepSeconds = 0.5;

// An advert that outlasted the screen still earns its spin.
void SpinUnseen() {
    FortuneWheelManager& wheel = FortuneWheelManager::Instance();
    // Spin needs the odds and a current wheel, and the advert may have run past midnight.
    wheel.CheckData();
    if (wheel.Data().HasSpinsLeft())
        wheel.Spin();
}

} // namespace

UIFortuneWheelScreen::UIFortuneWheelScreen() : APausingPopup(PopupSounds::None) {
    // The position in this list is the slice number, which SliceOf and the angle in TurnTo rely
    // on.
    for (const Node& slice : Self().Parts("Slice"))
        _Slices.push_back(&slice.Add<UIFortuneWheelSlice>());
    _WatchAd.RewardWhenGone = SpinUnseen;
}

void UIFortuneWheelScreen::Fill(const std::any&) {
    _Mgr.CheckData();
    _InnerWheelRT.SetRotation(0);
    LoadSlices();
    OfferSpin();
    AnalyticsManager::LogEvent(AnalyticsEvent::OpenSpinningWheel);
}

void UIFortuneWheelScreen::OnPop() {
    // The prize was granted before the wheel began to turn, so stopping here cuts short the show
    // and not the reward.
    _SpinRoutine.Stop();
    _CountdownRoutine.Stop();
    _Prize.StopFlights();
    Dispatcher::Dispatch(ShowAvatarIconEvent{false});
    APausingPopup::OnPop();
}

void UIFortuneWheelScreen::LoadSlices() {
    for (int number = 0; number < std::ssize(_Slices); ++number) {
        const FortuneWheelSliceData* data = _Data.GetSliceData(number);
        // A number that the record lacks is loaded as a slice without a prize, so that nothing of
        // an earlier wheel stays on it.
        SliceOf(number)->Load(data ? *data : FortuneWheelSliceData{number});
    }
    _SlicesUntil = _Data.NextFreeDate();
    _Prize.Reset(Layer());
}

// Also before each spin: one on yesterday's wheel would put off today's until tomorrow.
void UIFortuneWheelScreen::RenewIfDue() {
    _Mgr.CheckData();
    // The button of a menu underneath may have renewed it first.
    if (_SlicesUntil != _Data.NextFreeDate())
        LoadSlices();
}

void UIFortuneWheelScreen::OfferSpin() {
    const bool allowed = _Data.HasSpinsLeft();
    _ButtonsAnim.Play("Ani_BottomButtonsOn");
    _SelectorAnimation.Play("Ani_SelectorNotWinning");
    _CloseButton.SetInteractable(true);
    // Without a table to draw from, the button stays off even when spins are left.
    _SpinButton.SetInteractable(allowed && _Mgr.HasPrizes());
    _SpinButtonAdGO.SetActive(allowed && _Data.SpinCount() > 0);
    _ButtonsAnim.Set("countingDown", !allowed);
    if (allowed)
        SetLocalizedText(_SpinBtnTxt, Text::SPIN);
    else
        _CountdownRoutine.Replace(CountDown());
}

Routine UIFortuneWheelScreen::CountDown() {
    // The loop ends when a renewed wheel resets the count or the allowance is raised. OfferSpin
    // then finds a spin allowed, and so does not replace the routine that is calling it.
    while (!_Data.HasSpinsLeft()) {
        _SpinBtnTxt.SetText(FormatClockCountdown(_Data.TimeToNextFreeSpin()));
        co_await Wait(kCountdownStepSeconds);
        RenewIfDue();
    }
    OfferSpin();
}

void UIFortuneWheelScreen::OnSpinClicked() {
    // Renewed before the count is read, so that a click just after midnight gets the new day's
    // free spin and not an advert.
    RenewIfDue();
    if (_Data.SpinCount() == 0)
        SpinWheel();
    else
        _WatchAd.Watch();
}

void UIFortuneWheelScreen::SpinWheel() {
    // A request made while a spin is still running is dropped.
    _SpinRoutine.StartIfIdle(Spin());
}

Routine UIFortuneWheelScreen::Spin() {
    RenewIfDue();
    // Read before the manager adds this spin; afterwards even the free one would pass for an
    // advert's.
    const bool forAdvert = _Data.SpinCount() > 0;
    if (!_Data.HasSpinsLeft() || !_Mgr.Spin()) {
        OfferSpin();
        co_return;
    }
    // A copy, because the routine pauses many times below and the record may change meanwhile.
    const FortuneWheelSliceData prize = _Mgr.SelectedPrize();
    const Avatar* avatar = AvatarManager::Instance().GetAvatar(_Mgr.PrizeAvatarID());
    AnalyticsManager::LogEvent(AnalyticsEvent::SpinWheel);
    if (forAdvert)
        AnalyticsManager::LogEvent(AnalyticsEvent::SpinWheelWithAd);
    _ButtonsAnim.Play("Ani_BottomButtonsOff");
    _CloseButton.SetInteractable(false);
    _SpinButton.SetInteractable(false);
    // The disc still stands at the previous prize, and TurnTo starts its turn from 0.
    _InnerWheelRT.SetRotation(0);
    _Prize.Reset(Layer());

    // For a prize that has no place on the wheel, the pointer could only tell a lie.
    UIFortuneWheelSlice* won = SliceOf(prize.SliceNumber);
    if (won)
        co_await TurnTo(prize.SliceNumber);
    // An avatar prize that unlocked no avatar gets neither effect. When the prize has no slice
    // here, won is null and all slices are treated as not won.
    for (UIFortuneWheelSlice* slice : _Slices) {
        if (slice != won)
            slice->OnNotWon();
        else if (avatar)
            slice->OnAvatarPrizeAwarded(avatar->Sprite());
        else if (prize.PrizeType != EFortuneWheelPrize::Avatar)
            slice->OnWon();
    }
    co_await Wait(kHighlightSeconds);
    co_await _Prize.Present(prize, won, avatar);
    Finish();
}

Routine UIFortuneWheelScreen::TurnTo(int sliceNumber) {
    PlaySound(Sfx::SpinningWheel);
    // The slices light up one after another; with eight of them this takes 8 × 0.175 = 1.4
    // seconds.
    for (UIFortuneWheelSlice* slice : _Slices) {
        slice->Flash(kFortuneWheelFlashSpeed);
        co_await Wait(kFlashStepSeconds);
    }
    co_await Wait(kWindUpSeconds);

    // The whole turns are negative and the slice's share is added back, so the disc makes more
    // than spinRounds turns and stops with the slice at the pointer. For slice 2 of 8 and 3 rounds
    // this is 0.25 - 4 = -3.75 turns, or -1350 degrees; slice 0 makes exactly 4 turns.
    const float turns =
        static_cast<float>(sliceNumber) / static_cast<float>(_Slices.size()) - static_cast<float>(_SpinRounds + 1);
    const Tween turn = Play(TurnWheel(_InnerWheelRT, 0, 360 * turns, _TimeToRotate));
    co_await WaitWhile([&turn] { return turn.IsPlaying(); });
    _SelectorAnimation.Play("Ani_SelectorWinning");
    co_await Wait(kPointerSeconds);
}

void UIFortuneWheelScreen::Finish() {
    // The record grew during the spin, while the slices still show the old amounts. They catch up
    // here only if another spin can win the new ones.
    if (_Data.HasSpinsLeft()) {
        for (int number = 0; number < std::ssize(_Slices); ++number)
            if (const FortuneWheelSliceData* data = _Data.GetSliceData(number))
                SliceOf(number)->OnMultiplierIncrease(*data);
        PlaySound(Sfx::ProgressBarIncreasing);
    }
    OfferSpin();
}

UIFortuneWheelSlice* UIFortuneWheelScreen::SliceOf(int sliceNumber) const {
    // Slice numbers come from the remote table, so one outside the list has to be expected.
    return sliceNumber >= 0 && sliceNumber < std::ssize(_Slices) ? _Slices[static_cast<size_t>(sliceNumber)] : nullptr;
}

} // namespace spades
