#pragma once

#include "base/error.h"

#include <string>

namespace spades {

// The data folder cannot be used. The message is one line, fit to show the player.
class DataFolderError : public Error {
public:
    using Error::Error;
};

// Creates a folder that only its owner can enter and keeps other copies of the game out of it, since each would
// overwrite the other's progress. The system drops the lock however the process ends, and taking it writes nothing,
// so neither a crash nor a full disk can shut the player out.
class FolderLock {
public:
    // Throws DataFolderError.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _Descriptor = -1;
};

} // namespace spades
