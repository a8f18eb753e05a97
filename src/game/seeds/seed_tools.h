#pragma once

#include "base/record.h"

// Aids for whoever prepares deal seeds; `spades-seeds` runs them.
namespace spades {

namespace DeckAnalyzer {

// The seeds whose first hand holds the four top spades and bids 4 or 5, opposite a partner who bids 3 to 5.
std::vector<int> Analyze();

} // namespace DeckAnalyzer

struct DifficultySeed {
    int seed = 0;
    int order = 0;

    SPADES_RECORD(seed, order)
};

struct Difficulties {
    std::vector<DifficultySeed> diff_1, diff_2, diff_3, diff_4, diff_5;

    SPADES_RECORD(diff_1, diff_2, diff_3, diff_4, diff_5)
};

namespace DifficultyImporter {

// Turns the JSON text of a Difficulties into blocks of seeds by difficulty and play order. Throws a JsonError.
std::string LoadData(std::string_view remoteData);

} // namespace DifficultyImporter

} // namespace spades
