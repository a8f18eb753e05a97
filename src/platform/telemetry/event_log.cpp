#include "platform/telemetry/event_log.h"

#include "engine/world.h"
#include "platform/device.h"
#include "platform/files.h"

#include <filesystem>
#include <fstream>

namespace spades {

JsonWriter EventLog::Begin(std::string_view kind) {
    JsonWriter line;
    line.Open('{');
    WriteMembers(line, "time", Time().UtcNow().ToString(), "kind", kind);
    return line;
}

void EventLog::Finish(JsonWriter& line) const {
    line.Close('}');
    const std::string text = line.Take() + '\n';

    const AnalyticsSettings& settings = World::Get<Device>().Settings().Analytics;
    const std::uintmax_t limit = static_cast<std::uintmax_t>(settings.MaxLogKilobytes) * 1024 / 2;
    if (text.size() > limit)
        return;

    const std::string path = Files::InDataFolder(_FileName);
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(path, failure);
    if (!failure && size + text.size() > limit) {
        std::filesystem::rename(path, path + std::string(OlderSuffix), failure);
        if (failure)
            return;
    }
    std::ofstream(path, std::ios::app | std::ios::binary) << text;
}

} // namespace spades
