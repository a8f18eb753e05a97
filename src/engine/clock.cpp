#include "engine/clock.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace spades {
namespace {

// After a stall the game carries on from where it was instead of leaping.
constexpr double LongestFrame = 0.1;

template <class MachineClock>
double SecondsOn() {
    return std::chrono::duration<double>(MachineClock::now().time_since_epoch()).count();
}

} // namespace

Clock::Clock(std::optional<DateTime> virtualStart)
    : _VirtualStart(virtualStart), _RealStart(SecondsOn<std::chrono::steady_clock>()) {}

double Clock::RealNow() const {
    return IsVirtual() ? _VirtualSeconds.load() : SecondsOn<std::chrono::steady_clock>() - _RealStart;
}

DateTime Clock::UtcNow() const {
    const DateTime now = IsVirtual() ? _VirtualStart->AddSeconds(RealNow())
                                     : DateTime::UnixEpoch().AddSeconds(SecondsOn<std::chrono::system_clock>());
    return now + TimeSpan{_CalendarShift};
}

void Clock::SetTargetFrameRate(int framesPerSecond) {
    _TargetFrameRate = std::clamp(framesPerSecond, 10, 240);
}

void Clock::Skip(TimeSpan time) {
    _VirtualSeconds = _VirtualSeconds + time.TotalSeconds();
}

void Clock::SetUtcNow(DateTime now) {
    _CalendarShift += (now - UtcNow()).Ticks;
}

void Clock::EndRest() {
    if (!(_Rest > 0))
        return;
    double passed = 0;
    if (IsVirtual()) {
        // The rest is what the next frame was to be lengthened by.
        passed = std::min(std::exchange(_NextFrameExtra, 0), LongestFrame + _Rest);
        _VirtualSeconds = _VirtualSeconds + passed;
    } else {
        const double now = RealNow();
        passed = std::min(now - _LastFrameAt, LongestFrame + _Rest);
        _LastFrameAt = now;
    }
    _Rest = 0;
    _Now += passed * _TimeScale;
}

void Clock::BeginFrame() {
    double passed = 1.0 / _TargetFrameRate;
    if (IsVirtual()) {
        // A rest expected before this frame passes in full, as it does on the real clock.
        passed = std::min(passed + std::exchange(_NextFrameExtra, 0), LongestFrame + std::exchange(_Rest, 0.0));
        _VirtualSeconds = _VirtualSeconds + passed;
    } else {
        const double now = RealNow();
        passed = std::min(now - _LastFrameAt, LongestFrame + std::exchange(_Rest, 0.0));
        _LastFrameAt = now;
    }
    ++_FrameCount;
    _Delta = static_cast<float>(passed * _TimeScale);
    _Now += passed * _TimeScale;
}

} // namespace spades
