#pragma once

#include "base/date_time.h"

#include <atomic>
#include <cstdint>
#include <optional>

namespace spades {

// Every kind of time in a run. The real clock follows the machine's; the virtual one moves by exactly one frame's
// worth per frame, however fast frames are computed, which makes runs repeatable.
class Clock {
public:
    // Virtual when given the date and time to start from.
    explicit Clock(std::optional<DateTime> virtualStart);

    bool IsVirtual() const { return _VirtualStart.has_value(); }

    std::int64_t FrameCount() const { return _FrameCount; }
    // Game time of this frame, and since the last one, in seconds.
    double Now() const { return _Now; }
    float Delta() const { return _Delta; }
    // Seconds since the start of the run, whatever the time scale and also in the background.
    double RealNow() const;
    // Real seconds since this frame began. Always none on the virtual clock, on which work takes no time.
    double SinceFrameBegan() const { return IsVirtual() ? 0 : RealNow() - _LastFrameAt; }

    // Safe on any thread.
    DateTime UtcNow() const;
    DateTime LocalNow() const { return UtcNow().ToLocalTime(); }

    void SetTimeScale(float scale) { _TimeScale = scale; }
    float TimeScale() const { return _TimeScale; }
    int TargetFrameRate() const { return _TargetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond);

    // Lets real time pass without frames, as in the background. Only the virtual clock needs telling.
    void Skip(TimeSpan time);
    // For tests on the virtual clock: the next frame takes that much longer, as one that builds a screen does.
    void LengthenNextFrame(double seconds) { _NextFrameExtra = seconds; }
    // Moves the calendar alone, forward or back, as a user setting the device's clock does.
    void SetUtcNow(DateTime now);

    // The real clock's next frame may come that much later than a stall would be allowed to, as the window sleeps
    // on purpose until then.
    void ExpectRest(double seconds) { _Rest = seconds; }
    // The player acted during the rest: the time slept until now passes at once, so that whatever the input starts is
    // timed from now rather than from the frame before the rest, and the next frame passes only what comes after.
    void EndRest();
    void BeginFrame();

private:
    std::optional<DateTime> _VirtualStart;
    std::atomic<double> _VirtualSeconds = 0;
    std::atomic<std::int64_t> _CalendarShift = 0;
    double _RealStart;
    double _LastFrameAt = 0;
    double _NextFrameExtra = 0;
    double _Rest = 0;
    double _Now = 0;
    float _Delta = 0;
    float _TimeScale = 1;
    int _TargetFrameRate = 60;
    std::int64_t _FrameCount = 0;
};

} // namespace spades
