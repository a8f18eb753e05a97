/*
 * Turns the text of an enumeration's declaration into two parallel lists, names and values, which
 * the lookups search from the front, so the first of two equal values gives the name.
 */
#include "base/enum.h"

#include "base/text.h"

#include <algorithm>

namespace spades {

EnumTable::EnumTable(EnumList list) {
    int next = 0;
    for (const std::string& member : Split(list.Members, ',')) {
        const std::vector<std::string> sides = Split(member, '=');
        const std::string_view name = Trim(sides[0]);
        if (name.empty())
            continue;
        // A plain member follows the one before it: "Tomato, Egg, Rose, None = 100000" gives 0, 1,
        // 2 and 100000.
        const int value = sides.size() > 1 ? ParseInt(sides[1]).value() : list.Hashed ? NameHash(name) : next;
        _Names.emplace_back(name);
        _Values.push_back(value);
        next = list.Hashed ? 0 : value + 1;
    }
}

std::string EnumTable::NameOf(int value) const {
    const auto found = std::ranges::find(_Values, value);
    return found == _Values.end() ? std::to_string(value) : _Names[found - _Values.begin()];
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(_Names, name);
    return found == _Names.end() ? std::nullopt : std::optional(_Values[found - _Names.begin()]);
}

} // namespace spades
