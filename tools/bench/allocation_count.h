#pragma once

#include <cstdint>

namespace spades {

// How often the calling thread has used operator new so far.
std::int64_t AllocationCount();

} // namespace spades
