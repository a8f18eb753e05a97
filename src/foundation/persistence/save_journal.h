#pragma once

#include "engine/signal.h"
#include "engine/world.h"

#include <map>
#include <optional>

namespace spades {

// Makes each frame one transaction over all save files. A purchase changes the balance in one file and the collection
// in another, and a victory changes five; no order of writing them is safe when the process can die in between. So
// while the world has a journal, SaveFile::Write only hands it the payload, and the files are written when the frame
// is over: several of them first go into one journal file, from which the next start finishes an interrupted job.
//
// The journal also keeps what every save file of the data folder holds. Should the folder be moved or deleted while
// the game runs, it locks the path again and writes all of them there, so that the path never holds part of a player.
class SaveJournal : public Owner {
public:
    static constexpr std::string_view kFileName = "Journal";

    // Finishes what the last run left undone, so make it before any save file is read.
    SaveJournal();
    ~SaveJournal() override;

    // Null when files are written one by one.
    static SaveJournal* Existing();

    void Hold(const std::string& path, std::string_view payload);
    // Before the file is deleted.
    void Drop(const std::string& path);
    // The payload that the file is about to get, or null.
    const std::string* Find(const std::string& path) const;

    // Writes what is held. After a failure all of it stays held, and goes with the next save.
    bool Commit();

    // Whether the last commit failed.
    bool IsFailing() const { return _IsFailing; }
    // Raised when a commit fails after the last one worked, or as the first one. The failure is logged once then.
    Signal<> OnStartedFailing;

private:
    void Recover();
    void Remember();
    std::optional<std::string> FailureToCommit();
    std::optional<std::string> FailureToKeepFolder();
    std::optional<std::string> FailureToWriteJournal();
    bool IsFolderCheckDue();
    bool IsFolderInPlace() const;

    const std::string _Folder;
    const std::string _Path;
    // Payloads by path.
    std::map<std::string, std::string> _Held;
    // What each save file in the data folder holds once the held payloads are written, by path.
    std::map<std::string, std::string> _Written;
    // Between saves, the seconds from one look at whether the data folder is still in place to the next.
    static constexpr double kFolderCheckSeconds = 1;
    double _LastFolderCheck = -kFolderCheckSeconds;
    bool _HasNews = false;
    bool _IsOnDisk = false;
    bool _IsFailing = false;
};

} // namespace spades
