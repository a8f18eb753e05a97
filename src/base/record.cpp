/*
 * Prepares a record's keys, bare for reading and quoted with a colon for writing, and words its
 * members' errors.
 */
#include "base/record.h"

#include "base/text.h"

namespace spades {

RecordKeys::RecordKeys(std::string_view list) {
    for (const std::string& key : Split(list, ',')) {
        Names.emplace_back(Trim(key));
        Prepared.push_back('"' + Names.back() + "\":");
    }
}

void detail::ThrowInMember(std::string_view name, const JsonError& error) {
    // Each enclosing member puts its name in front, as in "outer: inner: message".
    throw JsonError(Format("{0}: {1}", name, error.what()));
}

void detail::ThrowOutOfRange(std::string_view name, double value, double least, double most) {
    ThrowInMember(name, JsonError(Format("{0} is not between {1} and {2}", value, least, most)));
}

} // namespace spades
