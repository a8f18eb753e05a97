/*
 * Turns stored or fetched text into record values, and plain values back into text. Plain records
 * parse by type through ParsePlain and fall back to T() with a logged error. JSON records go
 * through ReadRecordJson, which only tells whether a value was read and leaves the fallback to its
 * caller.
 */
#include "app/records/record_kinds.h"

#include "base/log.h"
#include "base/text.h"
#include "services/analytics/analytics_manager.h"

namespace spades {
namespace {

template <class T>
std::optional<T> ParsePlain(std::string_view text) {
    if constexpr (std::is_same_v<T, bool>) {
        // Matching against what TextOf writes lets a saved bool read back, whatever its case or
        // outer spaces.
        for (const bool value : {false, true})
            if (EqualsIgnoreCase(Trim(text), TextOf(value)))
                return value;
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, int>) {
        return ParseInt(text);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return ParseLong(text);
    } else if constexpr (std::is_same_v<T, float>) {
        return std::optional<float>(ParseDouble(text));
    } else {
        // A string is taken untrimmed and cannot fail, so an empty text is a value too.
        return std::string(text);
    }
}

std::string LoadFailure(const BaseRecord& record) {
    return "Failed to load var " + record.RecordName();
}

} // namespace

template <class T>
std::string PlainAppRecord<T>::GetSaveData() const {
    return TextOf(this->Value());
}

template <class T>
T PlainAppRecord<T>::Parse(std::string_view text) const {
    const std::optional<T> value = ParsePlain<T>(text);
    if (!value)
        Log::Error(LoadFailure(*this));
    return value.value_or(T());
}

// The member bodies live in this source file, so a new T needs a line here or its users fail to
// link.
template class PlainAppRecord<bool>;
template class PlainAppRecord<int>;
template class PlainAppRecord<std::int64_t>;
template class PlainAppRecord<float>;
template class PlainAppRecord<std::string>;

bool detail::ReadRecordJson(const BaseRecord& record, std::string_view text,
                            const std::function<void(const Json&)>& read) {
    if (Trim(text).empty() || Trim(text) == "null")
        return false;
    try {
        // `read` runs inside the try, so a JsonError it throws over a wrong shape ends like bad
        // syntax; other exceptions pass through.
        WithParsedJson(text, read);
        return true;
    } catch (const JsonError& error) {
        AnalyticsManager::LogException(Error(LoadFailure(record), error));
        return false;
    }
}

void detail::LogBadDefault(const BaseRecord& record, std::string_view text) {
    Log::Error(Format("Failed to load JSON for BetConfig. Var: {0} Value: {1}", record.RecordName(), text));
}

} // namespace spades
