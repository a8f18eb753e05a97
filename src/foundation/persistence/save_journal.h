#pragma once

#include "engine/world.h"

#include <map>

namespace spades {

// Makes each frame one transaction over all save files. A purchase changes the balance in one file and the collection
// in another, and a victory changes five; no order of writing them is safe when the process can die in between. So
// while the world has a journal, SaveFile::Write only hands it the payload, and the files are written when the frame
// is over: several of them first go into one journal file, from which the next start finishes an interrupted job.
class SaveJournal : public Owner {
public:
    static constexpr std::string_view kFileName = "Journal";

    // Finishes what the last run left undone, so make it before any save file is read.
    SaveJournal();
    ~SaveJournal() override;

    // Null when files are written one by one.
    static SaveJournal* Existing();

    void Hold(const std::string& path, std::string_view payload);
    void Drop(const std::string& path) { _Held.erase(path); }
    // The payload that the file is about to get, or null.
    const std::string* Find(const std::string& path) const;

    // Writes what is held. After a failure all of it stays held, and goes with the next save.
    bool Commit();

private:
    void Recover();
    bool WriteJournal();

    const std::string _Folder;
    const std::string _Path;
    // Payloads by path.
    std::map<std::string, std::string> _Held;
    bool _HasNews = false;
    bool _IsOnDisk = false;
};

} // namespace spades
