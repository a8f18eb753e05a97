/*
 * Indents JSON in one pass over its characters, without parsing or checking it: {"a":[1]} takes
 * five lines, with 1 behind two tabs.
 */
#include "foundation/persistence/json_utils.h"

#include <algorithm>

namespace spades {

std::string JSONUtils::FormatJson(std::string_view json) {
    std::string formatted;
    const auto breakLine = [&](int level) { formatted.append("\n").append(std::max(level, 0), '\t'); };
    int level = 0;
    bool inString = false;
    bool escaped = false;
    for (const char character : json) {
        if (character == '"' && !escaped)
            inString = !inString;
        // A backslash that is itself escaped escapes nothing, so in "a\\" the last quote ends the
        // string.
        escaped = character == '\\' && !escaped;

        if (!inString && (character == '}' || character == ']'))
            breakLine(--level);
        formatted += character;
        if (inString)
            continue;
        if (character == '{' || character == '[')
            breakLine(++level);
        else if (character == ',')
            breakLine(level);
        else if (character == ':')
            formatted += ' ';
    }
    return formatted;
}

} // namespace spades
