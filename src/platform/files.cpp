/*
 * Reads, replaces and deletes whole files through POSIX calls and turns their error numbers into
 * exceptions. A replacement passes through fixed steps on a temporary file beside the target, and
 * at each step a test may inject a failure through state shared by the process. The logging
 * variant wraps the throwing one and remembers in the world which paths are failing. Creating
 * folders stops short of the data folder, which is recognised by asking the Device.
 */
#include "platform/files.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/world.h"
#include "platform/device.h"

#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace spades::Files {
namespace {

// Empty except while a Faults object lives; Replace consults it at each step.
Faults::Decision injectedFaults;

// The error number is a parameter because calls made on the way here could change errno.
Error Failure(std::string_view action, const std::string& path, int reason) {
    return Error(Format("Cannot {0} {1}: {2}", action, path, std::strerror(reason)));
}

// Owns a file descriptor; a negative number means that it holds none. Close gives up the number
// before closing, so the destructor cannot close it a second time, when the system may have reused
// it for another file.
class Descriptor {
public:
    explicit Descriptor(int number) : _Number(number) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Number() const { return _Number; }
    bool Close() { return _Number < 0 || ::close(std::exchange(_Number, -1)) == 0; }

private:
    int _Number;
};

// A write may take only part of the bytes: if 4 of 10 are taken, the loop goes on with the other
// 6. An interrupted call counts as 0 written and is tried again.
bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

// Compares the paths as text, without following links. Normalizing keeps a final slash, so it is
// stripped to make "/a/./b/" equal "/a/b"; the root keeps its own.
bool IsDataFolder(const std::filesystem::path& folder) {
    const Device* device = World::Exists() ? World::Find<Device>() : nullptr;
    const auto normal = [](const std::filesystem::path& path) {
        std::string text = path.lexically_normal().string();
        while (text.size() > 1 && text.ends_with('/'))
            text.pop_back();
        return text;
    };
    return device && normal(device->DataFolder()) == normal(folder);
}

} // namespace

std::string InDataFolder(std::string_view name) {
    const Device* device = World::Find<Device>();
    if (!device)
        throw Error("This run has no data folder");
    return device->DataFolder() + "/" + std::string(name);
}

bool Exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Read(const std::string& path) {
    // Without blocking, so that a pipe or a terminal put in a file's place cannot hold the game up.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    // ENOTDIR means that a part of the path is a file and not a folder, so nothing can exist
    // beneath it.
    if (file.Number() < 0 && (errno == ENOENT || errno == ENOTDIR))
        return std::nullopt;
    if (file.Number() < 0)
        throw Failure("read", path, errno);
    struct stat status {};
    // Asks about the open descriptor and not the path, so the checks apply to the very file that
    // is read.
    if (::fstat(file.Number(), &status) != 0)
        throw Failure("read", path, errno);
    if (!S_ISREG(status.st_mode))
        throw Error(Format("Cannot read {0}: it is not a regular file", path));
    if (static_cast<unsigned long long>(status.st_size) > MostBytesRead)
        throw Error(Format("Cannot read {0}: it is larger than {1} bytes", path, MostBytesRead));

    std::string bytes;
    // Leaves only by the return at the end of the file or by an exception. An empty file gives an
    // empty string, which differs from the missing file's nothing.
    for (char chunk[1 << 16];;) {
        const ssize_t count = ::read(file.Number(), chunk, sizeof chunk);
        if (count == 0)
            return bytes;
        if (count < 0 && errno != EINTR)
            throw Failure("read", path, errno);
        if (count > 0)
            bytes.append(chunk, count);
        // A file that grows while it is read is held to the same bound.
        if (bytes.size() > MostBytesRead)
            throw Error(Format("Cannot read {0}: it is larger than {1} bytes", path, MostBytesRead));
    }
}

void Replace(const std::string& path, std::string_view bytes) {
    // In the same folder, and so on the same file system, where a rename replaces the target in
    // one step.
    const std::string temporary = path + ".new";
    const auto require = [&](WriteStep step, bool succeeded) {
        // An injected failure is asked for only when the real step succeeded, and is reported as a
        // full disk.
        if (succeeded && !(injectedFaults && injectedFaults(step, path)))
            return;
        // Saved before the unlink, which may set errno itself.
        const int reason = succeeded ? ENOSPC : errno;
        ::unlink(temporary.c_str());
        throw Failure("write", path, reason);
    };

    // Truncating disposes of a temporary file left behind by a run that died.
    Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR));
    require(WriteStep::Open, file.Number() >= 0);
    require(WriteStep::Write, WriteAll(file.Number(), bytes));
    // The bytes must reach the disk before the rename; otherwise a power cut could leave the new
    // name on incomplete contents.
    require(WriteStep::Flush, ::fdatasync(file.Number()) == 0);
    require(WriteStep::Close, file.Close());
    // The injected failure must come before the real rename, after which the old bytes would
    // already be gone. The call below reports a real failure, with its errno.
    require(WriteStep::Rename, true);
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        require(WriteStep::Rename, false);
}

bool ReplaceOrLog(const std::string& path, std::string_view bytes) {
    struct Failing {
        std::set<std::string> Paths;
    };
    // The set lives in the world; without one, every failure is logged.
    std::set<std::string>* failing = World::Exists() ? &World::Get<Failing>().Paths : nullptr;
    try {
        Replace(path, bytes);
        if (failing)
            failing->erase(path);
        return true;
    } catch (const std::exception& error) {
        // Inserting succeeds only for a path not yet marked as failing. A later success removes
        // the mark, so the next failure is logged again.
        if (!failing || failing->insert(path).second)
            Log::Exception(error);
        return false;
    }
}

void Delete(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        throw Failure("delete", path, errno);
}

void CreateFolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty() || Exists(folder))
        return;
    // Only its lock makes the data folder, which then holds the whole player again, never just the files written since.
    if (IsDataFolder(folder))
        throw Failure("write", path, ENOENT);
    // Creates the outermost missing folder first; the recursion ends at a folder that exists or at
    // an empty path.
    CreateFolderOf(folder);
    if (::mkdir(folder.c_str(), S_IRWXU) != 0)
        throw Failure("create", folder, errno);
}

Faults::Faults(Decision shouldFail) {
    injectedFaults = std::move(shouldFail);
}

Faults::~Faults() {
    // Clears the decision and does not bring back an earlier one, so these objects must not
    // overlap.
    injectedFaults = nullptr;
}

} // namespace spades::Files
