#pragma once

#include "engine/signal.h"

#include <string>

namespace spades {

// One entry of the debug console's options page: either an action or a value to read.
struct OptionEntry {
    std::string Category;
    std::string Name;
    std::function<void()> Run{};
    std::function<std::string()> Read{};
};

// What the options page lists, in order. There is one in the world.
struct OptionsRegistry {
    std::vector<OptionEntry> Entries;
    // With the name of an entry whose value should be read again.
    Signal<std::string_view> PropertyChanged;
};

} // namespace spades
