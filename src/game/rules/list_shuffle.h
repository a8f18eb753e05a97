#pragma once

#include "base/seeded_random.h"

#include <utility>
#include <vector>

namespace spades::ListExtensions {

// A uniform shuffle with the caller's generator.
template <class T>
void Shuffle(std::vector<T>& list, SeededRandom& generator) {
    for (int n = static_cast<int>(list.size()); n > 1; --n)
        std::swap(list[generator.Next(n)], list[n - 1]);
}

} // namespace spades::ListExtensions
