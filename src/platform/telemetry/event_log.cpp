#include "platform/telemetry/event_log.h"

#include "engine/world.h"
#include "platform/device.h"
#include "platform/files.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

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
    // Without waiting, and into a regular file only, so that a pipe put in the file's place cannot hold the game up.
    const int file = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
    if (file < 0)
        return;
    struct stat status {};
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
        // A line that is not written is lost, as above.
        [[maybe_unused]] const ssize_t written = ::write(file, text.data(), text.size());
    }
    ::close(file);
}

} // namespace spades
