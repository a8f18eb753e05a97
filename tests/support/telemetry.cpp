/*
 * Reads back the files of JSON lines that the analytics and attribution services write, and turns
 * the records of one kind into short texts that a test can compare. The public functions differ in
 * the file, the kind and the lambda that describes a record; Lines does the reading for them.
 */
#include "support/telemetry.h"

#include "base/text.h"
#include "platform/files.h"
#include "platform/telemetry/analytics_service.h"
#include "platform/telemetry/attribution_service.h"
#include "platform/telemetry/event_log.h"

#include <nlohmann/json.hpp>

namespace spades::Telemetry {

namespace {

std::array<std::string, 2> PathsOf(std::string_view file) {
    const std::string path = Files::InDataFolder(file);
    // The older file comes first, which keeps the joined lines in the order they were written.
    return {path + std::string(EventLog::OlderSuffix), path};
}

std::string Plain(const Json& value) {
    // Dumping a string would put quotes round it, so strings are taken as they are; a number such
    // as 2 becomes "2".
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::vector<std::string> Lines(std::string_view file, const std::string& kind, std::string (*describe)(const Json&)) {
    std::vector<std::string> lines;
    // A file that cannot be read counts as empty, so nothing logged yet gives an empty list. The
    // kind is checked because events and user properties share a file.
    for (const std::string& path : PathsOf(file))
        for (const std::string& text : Split(Files::Read(path).value_or(""), '\n'))
            if (!text.empty())
                if (const Json line = ParseJson(text); line.at("kind") == kind)
                    lines.push_back(describe(line));
    return lines;
}

} // namespace

std::vector<std::string> Events() {
    return Lines(AnalyticsService::EventsFile, "event", [](const Json& line) {
        std::string text = Plain(line.at("name"));
        for (const auto& [name, value] : line.at("parameters").items())
            text += " " + name + "=" + Plain(value);
        return text;
    });
}

std::vector<std::string> UserProperties() {
    return Lines(AnalyticsService::EventsFile, "user_property",
                 [](const Json& line) { return Plain(line.at("name")) + "=" + Plain(line.at("value")); });
}

std::vector<std::string> Exceptions() {
    return Lines(AnalyticsService::CrashesFile, "exception",
                 [](const Json& line) { return Plain(line.at("message")); });
}

std::vector<std::string> ExceptionCauses() {
    return Lines(AnalyticsService::CrashesFile, "exception", [](const Json& line) { return Plain(line.at("inner")); });
}

std::vector<std::string> Milestones() {
    return Lines(AttributionService::EventsFile, "event", [](const Json& line) { return Plain(line.at("token")); });
}

void Clear() {
    // The older files go too, or their lines would turn up again in the next reading.
    for (const auto file :
         {AnalyticsService::EventsFile, AnalyticsService::CrashesFile, AttributionService::EventsFile})
        for (const std::string& path : PathsOf(file))
            Files::Delete(path);
}

} // namespace spades::Telemetry
