#pragma once

#include <ctime>

namespace spades {

// Of the processor's time, in all threads, since that reading of std::clock.
inline double MillisecondsSince(std::clock_t start) {
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

} // namespace spades
