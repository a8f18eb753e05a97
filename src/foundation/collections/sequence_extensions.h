#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <ranges>
#include <set>
#include <vector>

// Queries over any sequence. Each walks it once, in its own order.
namespace spades::IEnumerableExtensions {

template <class Sequence>
using ElementOf = std::ranges::range_value_t<Sequence>;

// The first element that satisfies the predicate, or that equals the value; the default value when there is none.
template <class Sequence, class Wanted>
ElementOf<Sequence> Find(Sequence&& sequence, const Wanted& wanted) {
    for (auto&& element : sequence) {
        if constexpr (std::predicate<const Wanted&, decltype(element)>) {
            if (std::invoke(wanted, element))
                return element;
        } else if (element == wanted) {
            return element;
        }
    }
    return {};
}

inline constexpr auto Any = std::ranges::any_of;
inline constexpr auto All = std::ranges::all_of;
inline constexpr auto None = std::ranges::none_of;

// These two are lazy: the callable runs while the result is walked.
inline constexpr auto Filter = std::views::filter;
inline constexpr auto Map = std::views::transform;

auto MapFilter(auto&& sequence, auto predicate, auto mapFunc) {
    std::vector<std::decay_t<std::invoke_result_t<decltype(mapFunc), ElementOf<decltype(sequence)>&>>> mapped;
    for (auto&& element : sequence) {
        if (std::invoke(predicate, element))
            mapped.push_back(std::invoke(mapFunc, element));
    }
    return mapped;
}

// The accumulator takes the element first and the running value second.
template <class Value>
Value Reduce(auto&& sequence, auto accumulator, Value value) {
    for (auto&& element : sequence)
        value = accumulator(element, std::move(value));
    return value;
}

// The action takes the element, and its index too if it has a second parameter.
void ForEach(auto&& sequence, auto action) {
    [[maybe_unused]] int index = 0;
    for (auto&& element : sequence) {
        if constexpr (std::invocable<decltype(action), decltype(element), int>)
            action(element, index++);
        else
            action(element);
    }
}

auto WithoutNull(const auto& sequence) {
    return MapFilter(
        sequence, [](const auto& element) { return static_cast<bool>(element); }, std::identity());
}

// A lazy sequence of the first element of each key. It remembers the keys it has given, so a second walk is empty.
template <class Sequence, class KeySelector>
auto DistinctBy(Sequence&& sequence, KeySelector keySelector) {
    using Key = std::decay_t<std::invoke_result_t<KeySelector, ElementOf<Sequence>&>>;
    const auto onceIfNew = [seen = std::make_shared<std::set<Key>>(), keySelector](const auto& element) {
        return std::views::single(element) |
               std::views::take(seen->insert(std::invoke(keySelector, element)).second ? 1 : 0);
    };
    // A filter would remember its first element from one walk to the next.
    return std::forward<Sequence>(sequence) | std::views::transform(onceIfNew) | std::views::join;
}

} // namespace spades::IEnumerableExtensions
