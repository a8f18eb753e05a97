/*
 * Parses JSON text and writes it out again, indented by two spaces per level.
 */
#include "app/debug/tamsel_watch.h"

#include <nlohmann/json.hpp>

namespace spades {

std::string PrettyJson(std::string_view json) {
    constexpr int kIndent = 2;
    return ParseJson(json).dump(kIndent);
}

} // namespace spades
