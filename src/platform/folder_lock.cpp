#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace spades {

FolderLock::FolderLock(const std::string& folder) {
    std::error_code error;
    if (std::filesystem::create_directories(folder, error))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);

    _Descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_Descriptor < 0) {
        const std::string reason = error ? error.message() : std::generic_category().message(errno);
        throw DataFolderError("Cannot open the data folder " + folder + ": " + reason);
    }

    // A file system that has no locks is no reason not to play.
    if (flock(_Descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_Descriptor);
        throw DataFolderError("Spades is already running on the data folder " + folder +
                              ". Close that copy first, or choose another folder with --data-dir.");
    }
}

FolderLock::~FolderLock() {
    close(_Descriptor);
}

} // namespace spades
