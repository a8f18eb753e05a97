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
//
// The lock holds the folder, not its path: once the folder is moved or deleted, the path may lead nowhere, or to a
// folder that another copy has made and locked.
class FolderLock {
public:
    // Throws DataFolderError.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Whether the path still leads to the locked folder. Cheap enough to ask at every frame.
    bool IsInPlace() const;
    // Locks the folder at the path, creating it, and lets the old one go. Throws DataFolderError, keeping the old lock.
    void TakeAgain();

private:
    std::string _Folder;
    int _Descriptor = -1;
};

} // namespace spades
