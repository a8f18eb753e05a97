/*
 * Plays messages one at a time from a queue, in a routine that _ShowHandle holds. ShowTooltip
 * starts that routine when the channel is idle; otherwise the behaviour decides where the request
 * goes. Skipping and stopping both go through Interrupt, which ends the routine and wipes the
 * message before another can start.
 */
#include "ui/onboarding/tooltip_channel.h"

#include "engine/tweens.h"

namespace spades {
namespace {

constexpr std::string_view kShowClip = "Show";
constexpr std::string_view kHideClip = "Hide";
// The last part of a message's time, in which its text fades.
constexpr float kFadeShare = 1.0f / 3;

} // namespace

TooltipChannel::TooltipChannel() {
    _Root.Hide();
    ClearMessage();
}

void TooltipChannel::ShowTooltip(TooltipRequest request, ETooltipBehaviour behaviour) {
    if (!_Active)
        return;
    if (!IsShowing()) {
        _WaitQueue.push_front(std::move(request));
        ShowQueue();
    } else if (behaviour == ETooltipBehaviour::Wait) {
        _WaitQueue.push_back(std::move(request));
    } else if (behaviour == ETooltipBehaviour::Overwrite) {
        // At the front, it is what SkipToNext takes up next. Requests that were already waiting
        // keep their order behind it.
        _WaitQueue.push_front(std::move(request));
        SkipToNext();
    }
}

void TooltipChannel::SkipToNext() {
    if (!_Active)
        return;
    Interrupt();
    ShowQueue();
}

void TooltipChannel::Stop() {
    Interrupt();
    _WaitQueue.clear();
    _Root.Hide();
}

void TooltipChannel::SetActive(bool active) {
    if (_Active && !active)
        Stop();
    _Root.SetActive(active);
    _Active = active;
}

void TooltipChannel::ShowQueue() {
    if (!_WaitQueue.empty())
        _ShowHandle.Replace(WorkQueue());
}

Routine TooltipChannel::WorkQueue() {
    for (;;) {
        // The request leaves the queue before it is shown, so an interruption goes on to the next
        // message and does not repeat this one.
        Routine showing = Show(std::move(_WaitQueue.front()));
        _WaitQueue.pop_front();
        co_await showing;
        // Tested before the interval, so the channel is idle as soon as its last message ends.
        if (_WaitQueue.empty())
            co_return;
        co_await Wait(_IntervalBetweenMessages);
    }
}

Routine TooltipChannel::Show(TooltipRequest request) {
    _Root.Show();
    if (_Root.HasClip(kShowClip))
        _Root.Play(kShowClip);
    _Text.SetRichText(request.Message);
    _Text.SetColor(request.Color);
    // The fade of an earlier message may have left the text transparent.
    _Text.SetAlpha(1);
    if (request.Layer > 0)
        _Order = request.Layer;
    _Root.SetSortingOrder(_Order);
    co_await NextFrame();

    // The fade ends together with the message: of 6 seconds, it waits 4 and fades for 2. An
    // unlimited message has none.
    const float fade = request.Duration * kFadeShare;
    if (request.Duration < TooltipRequest::Unlimited)
        _Fade = Play(Fade(_Text, 0, fade).SetDelay(request.Duration - fade));
    co_await Wait(request.Duration);

    if (_Root.HasClip(kHideClip))
        co_await Wait(_Root.Play(kHideClip));
    ClearMessage();
}

void TooltipChannel::Interrupt() {
    _ShowHandle.Stop();
    if (_Root.HasClip(kHideClip))
        _Root.Play(kHideClip);
    else
        _Root.Stop();
    ClearMessage();
}

void TooltipChannel::ClearMessage() {
    // A fade left running would go on dimming the next message.
    _Fade.Kill();
    _Text.SetText("");
    _Root.ClearSortingOrder();
}

} // namespace spades
