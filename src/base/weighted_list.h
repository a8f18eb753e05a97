#pragma once

#include "base/seeded_random.h"

#include <optional>
#include <utility>
#include <vector>

namespace spades {

// Items drawn at random, each as often as its share of the total weight. An item without weight is never drawn.
template <class T>
class WeightedList {
public:
    void Add(T item, double weight) {
        if (weight > 0) {
            _Total += weight;
            _Items.emplace_back(std::move(item), _Total);
        }
    }

    bool IsEmpty() const { return _Items.empty(); }

    std::optional<T> Next(SeededRandom& random) const {
        const double draw = random.NextDouble() * _Total;
        for (const auto& [item, upTo] : _Items)
            if (draw < upTo)
                return item;
        return std::nullopt;
    }

private:
    std::vector<std::pair<T, double>> _Items;
    double _Total = 0;
};

} // namespace spades
