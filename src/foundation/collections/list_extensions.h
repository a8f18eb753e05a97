#pragma once

#include "engine/world.h"

#include <utility>
#include <vector>

namespace spades::ListExtensions {

// Sattolo's shuffle on the shared generator. It is not uniform: every element leaves its place.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()) - 1; n > 0; --n)
        std::swap(list[SharedRandom().Next(n)], list[n]);
}

// The function takes the element, the running value and the index.
template <class T, class Value>
Value Reduce(const std::vector<T>& list, auto reduceFunction, Value value) {
    for (int index = 0; index < std::ssize(list); ++index)
        value = reduceFunction(list[index], std::move(value), index);
    return value;
}

// The action may remove its element, or one before it, without the next being skipped.
template <class T>
void ForEachRemovalSafe(std::vector<T>& list, auto action) {
    for (size_t index = 0; index < list.size();) {
        const size_t countBefore = list.size();
        const T element = list[index];
        action(element);
        if (index >= list.size())
            return;
        if (list.size() >= countBefore || list[index] == element)
            ++index;
    }
}

} // namespace spades::ListExtensions
