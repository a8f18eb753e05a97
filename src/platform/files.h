#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Whole files, readable by their owner only. Failures are thrown as an Error that names the file and the reason.
namespace spades::Files {

// The path of a file in the data folder.
std::string InDataFolder(std::string_view name);

// The most that Read takes in: well above any file that the game writes, earlier versions' included, which have held
// texts of several megabytes.
inline constexpr std::size_t MostBytesRead = 64 << 20;

bool Exists(const std::string& path);
// Nothing when the file is missing. One that is there but cannot be read, is no regular file (a folder, a pipe, a
// device) or is larger than MostBytesRead is a failure.
std::optional<std::string> Read(const std::string& path);

// Writes a temporary file, flushes it and renames it, so that whatever fails, and whenever the process dies, the path
// holds either all of its old bytes or all of the new ones.
void Replace(const std::string& path, std::string_view bytes);
// The same, but a failure is logged, and false: once, until a write to that path works again, since on a full disk
// every write fails.
bool ReplaceOrLog(const std::string& path, std::string_view bytes);

// A missing file is no failure.
void Delete(const std::string& path);
void CreateFolderOf(const std::string& path);

enum class WriteStep { Open, Write, Flush, Close, Rename };

// While one of these lives, each step of Replace first asks it whether to fail as on a full disk.
class Faults {
public:
    using Decision = std::function<bool(WriteStep step, const std::string& path)>;

    explicit Faults(Decision shouldFail);
    ~Faults();
    Faults(const Faults&) = delete;
    Faults& operator=(const Faults&) = delete;
};

} // namespace spades::Files
