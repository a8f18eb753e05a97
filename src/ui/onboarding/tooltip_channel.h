#pragma once

#include "engine/component.h"

#include <deque>
#include <limits>

namespace spades {

// What becomes of a request while another message shows: it is dropped, it replaces that one, or it queues.
enum class ETooltipBehaviour { Abort, Overwrite, Wait };

struct TooltipRequest {
    // The duration of a message that stays until it is skipped or stopped.
    static constexpr float Unlimited = std::numeric_limits<float>::max();

    std::string Message;
    spades::Color Color;
    // 0 or less keeps the order that the channel had.
    int Layer = 0;
    float Duration = Unlimited;
};

// One place on the screen that shows messages, one after another. Its clips "Show" and "Hide" are optional.
class TooltipChannel : public Component {
public:
    TooltipChannel();

    void ShowTooltip(TooltipRequest request, ETooltipBehaviour behaviour);
    void SkipToNext();
    // Also forgets what was waiting.
    void Stop();
    // An inactive channel takes no requests.
    void SetActive(bool active);

    // It still is between two messages.
    bool IsShowing() const { return _Active && _ShowHandle.IsRunning(); }

private:
    void ShowQueue();
    Routine WorkQueue();
    Routine Show(TooltipRequest request);
    void Interrupt();
    void ClearMessage();

    ClipPlayer _Root = Part("Root");
    Label _Text = Part("Message");
    const float _IntervalBetweenMessages = Self().GetFloat("interval");
    int _Order = Self().GetInt("sortingOrder");
    bool _Active = Self().GetBool("active");
    std::deque<TooltipRequest> _WaitQueue;
    Tween _Fade;
    RoutineSlot _ShowHandle;
};

} // namespace spades
