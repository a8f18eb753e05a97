#pragma once

#include "base/date_time.h"
#include "engine/routine.h"

#include <string>

namespace spades {

// The one source of the current date and time.
namespace TimeKeeper {

// The device's clock, uncorrected. Safe on any thread.
DateTime UtcNow();

// For a random draw that must differ between runs as well as between frames: the current UTC time, its tick count's
// two halves folded together, plus the frame number. The frame number alone is much the same at every start.
int SeedFromNow();

std::string ServerUTCTimeURL();

// The UTC time according to the back-end, to the second and beyond as it tells it; an answer of a date alone stands
// for its midnight. It is asked directly, without tokens or retries; a failed request or a malformed answer is thrown.
Task<DateTime> GetUTCTimeFromServer();

} // namespace TimeKeeper

struct DateFields {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    void SetToNow();
};

} // namespace spades
