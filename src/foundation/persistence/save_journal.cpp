#include "foundation/persistence/save_journal.h"

#include "base/log.h"
#include "base/record.h"
#include "foundation/persistence/save_file.h"
#include "platform/files.h"

namespace spades {
namespace {

struct Entry {
    // Within the data folder, which may have moved by the next start.
    std::string Name;
    std::string Payload;

    SPADES_RECORD(Name, Payload)
};

struct Journal {
    std::vector<Entry> Entries;

    SPADES_RECORD(Entries)
};

} // namespace

SaveJournal::SaveJournal() : _Folder(Files::InDataFolder("")), _Path(SaveFile::PathOf(kFileName)) {
    Recover();
    World::Current().OnSettled.Connect(*this, [this] {
        if (_HasNews)
            Commit();
    });
}

SaveJournal::~SaveJournal() {
    Commit();
}

SaveJournal* SaveJournal::Existing() {
    return World::Exists() ? World::Find<SaveJournal>() : nullptr;
}

void SaveJournal::Hold(const std::string& path, std::string_view payload) {
    _Held[path] = payload;
    _HasNews = true;
}

const std::string* SaveJournal::Find(const std::string& path) const {
    const auto held = _Held.find(path);
    return held != _Held.end() ? &held->second : nullptr;
}

bool SaveJournal::Commit() {
    _HasNews = false;
    // One file is replaced whole in any case, but an older journal would undo it at the next start.
    if ((_Held.size() > 1 || _IsOnDisk) && !WriteJournal())
        return false;
    bool written = true;
    for (const auto& [path, payload] : _Held)
        written &= SaveFile::WriteNow(path, payload);
    if (!written || (_IsOnDisk && !TryOrLog([this] { Files::Delete(_Path); })))
        return false;
    _IsOnDisk = false;
    _Held.clear();
    return true;
}

bool SaveJournal::WriteJournal() {
    Journal journal;
    for (const auto& [path, payload] : _Held)
        if (path.starts_with(_Folder))
            journal.Entries.push_back({path.substr(_Folder.size()), payload});
    if (!SaveFile::WriteNow(_Path, ToJson(journal)))
        return false;
    _IsOnDisk = true;
    return true;
}

void SaveJournal::Recover() {
    _IsOnDisk = Files::Exists(_Path);
    if (!_IsOnDisk)
        return;
    TryOrLog([this] {
        const auto journal = FromJson<Journal>(SaveFile::Read(_Path));
        for (const Entry& entry : journal.Entries)
            if (!entry.Name.empty() && entry.Name.find("..") == std::string::npos)
                Hold(_Folder + entry.Name, entry.Payload);
    });
    Commit();
}

} // namespace spades
