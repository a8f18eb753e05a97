#pragma once

#include "base/record.h"

#include <string>
#include <string_view>

namespace spades {

// Where a telemetry stand-in puts what a real service would upload: a file of the data folder with one JSON object a
// line. When it reaches half of Analytics.MaxLogKilobytes it becomes "<name>.old", so the pair stays within that size.
// A line that cannot be written is lost without a fuss, as it would be on a bad connection.
class EventLog {
public:
    static constexpr std::string_view OlderSuffix = ".old";

    explicit EventLog(std::string_view fileName) : _FileName(fileName) {}

    // Writes {"time": now, "kind": kind, name: value, ...} from alternating names and values.
    void Append(std::string_view kind, const auto&... members) const {
        JsonWriter line = Begin(kind);
        WriteMembers(line, members...);
        Finish(line);
    }

private:
    static void WriteMembers(JsonWriter&) {}
    static void WriteMembers(JsonWriter& line, std::string_view name, const auto& value, const auto&... rest) {
        line.Key(name);
        Write(line, value);
        WriteMembers(line, rest...);
    }

    static JsonWriter Begin(std::string_view kind);
    void Finish(JsonWriter& line) const;

    std::string _FileName;
};

} // namespace spades
