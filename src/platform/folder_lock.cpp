/*
 * Keeps an exclusive lock on the data folder through a descriptor that stays open as long as the
 * object lives. Opening and locking are one operation, shared by construction and by taking the
 * folder again after it was moved or deleted.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

namespace spades {
namespace {

// A descriptor of the folder, locked.
int Take(const std::string& folder) {
    std::error_code error;
    // Only a folder made here has its permissions narrowed; one that was already there keeps its
    // own.
    if (std::filesystem::create_directories(folder, error))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);

    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        // A failure to create the folder explains more than the failed open that follows from it,
        // so it is reported first.
        const std::string reason = error ? error.message() : std::generic_category().message(errno);
        throw DataFolderError("Cannot open the data folder " + folder + ": " + reason);
    }

    // A file system that has no locks is no reason not to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw DataFolderError("Spades is already running on the data folder " + folder +
                              ". Close that copy first, or choose another folder with --data-dir.");
    }
    return descriptor;
}

} // namespace

FolderLock::FolderLock(const std::string& folder) : _Folder(folder), _Descriptor(Take(folder)) {}

FolderLock::~FolderLock() {
    close(_Descriptor);
}

bool FolderLock::IsInPlace() const {
    struct stat atPath {};
    struct stat locked {};
    // An inode number is unique only within its device, so both must match.
    return stat(_Folder.c_str(), &atPath) == 0 && fstat(_Descriptor, &locked) == 0 && atPath.st_dev == locked.st_dev &&
           atPath.st_ino == locked.st_ino;
}

void FolderLock::TakeAgain() {
    // Take runs before the old descriptor is given up, so an exception leaves the old lock held.
    // Call this only when IsInPlace is false: a second descriptor of the same folder conflicts
    // with the lock already held, even within one process.
    close(std::exchange(_Descriptor, Take(_Folder)));
}

} // namespace spades
