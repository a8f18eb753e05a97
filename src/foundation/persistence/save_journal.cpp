#include "foundation/persistence/save_journal.h"

#include "base/encoding.h"
#include "base/log.h"
#include "base/record.h"
#include "foundation/persistence/save_file.h"
#include "platform/device.h"
#include "platform/files.h"

#include <filesystem>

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

// Save files lie in the data folder with their extension, and in its sub-folders under any name; files are written
// under another name first, and a damaged one's bytes are kept under a third.
bool MayBeSaveFile(const std::filesystem::recursive_directory_iterator& entry) {
    const std::filesystem::path& path = entry->path();
    std::error_code error;
    return entry->symlink_status(error).type() == std::filesystem::file_type::regular &&
           (entry.depth() > 0 || path.extension() == ".dat") && path.extension() != ".new" &&
           path.extension() != SaveFile::kDamagedExtension;
}

} // namespace

SaveJournal::SaveJournal() : _Folder(Files::InDataFolder("")), _Path(SaveFile::PathOf(kFileName)) {
    Recover();
    Remember();
    World::Current().OnSettled.Connect(*this, [this] {
        if (_HasNews || (!_IsFailing && IsFolderCheckDue() && !IsFolderInPlace()))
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

void SaveJournal::Drop(const std::string& path) {
    _Held.erase(path);
    _Written.erase(path);
}

const std::string* SaveJournal::Find(const std::string& path) const {
    const auto held = _Held.find(path);
    return held != _Held.end() ? &held->second : nullptr;
}

bool SaveJournal::Commit() {
    _HasNews = false;
    const std::optional<std::string> failure = FailureToCommit();
    if (failure && !_IsFailing) {
        _IsFailing = true;
        Log::Error("[SaveJournal] " + *failure + ". What is saved waits until it can be written.");
        OnStartedFailing.Raise();
    } else if (!failure && _IsFailing) {
        _IsFailing = false;
        Log::Info("[SaveJournal] Saving works again");
    }
    return !failure;
}

std::optional<std::string> SaveJournal::FailureToCommit() {
    if (auto failure = FailureToKeepFolder())
        return failure;
    // One file is replaced whole in any case, but an older journal would undo it at the next start.
    if (_Held.size() > 1 || _IsOnDisk)
        if (auto failure = FailureToWriteJournal())
            return failure;
    std::optional<std::string> failure;
    for (const auto& [path, payload] : _Held)
        if (auto reason = SaveFile::FailureToWrite(path, payload); reason && !failure)
            failure = std::move(reason);
    if (!failure && _IsOnDisk) {
        try {
            Files::Delete(_Path);
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    if (failure)
        return failure;
    _IsOnDisk = false;
    for (auto& [path, payload] : _Held)
        if (path.starts_with(_Folder))
            _Written[path] = std::move(payload);
    _Held.clear();
    return std::nullopt;
}

bool SaveJournal::IsFolderCheckDue() {
    // Looking costs two calls into the file system, too many to make every frame for a folder that hardly ever goes:
    // a frame that saves looks anyway, and so does a pause, after which the game may be killed.
    World& world = World::Current();
    const double now = world.Time().RealNow();
    if (!world.IsPaused() && now >= _LastFolderCheck && now < _LastFolderCheck + kFolderCheckSeconds)
        return false;
    _LastFolderCheck = now;
    return true;
}

bool SaveJournal::IsFolderInPlace() const {
    const Device* device = World::Find<Device>();
    return !device || device->IsDataFolderInPlace();
}

std::optional<std::string> SaveJournal::FailureToKeepFolder() {
    if (IsFolderInPlace()) {
        // Files deleted from a folder that stays, as while it is being deleted, come back with the next save.
        bool missed = false;
        for (const auto& [path, payload] : _Written)
            if (!_Held.contains(path) && !Files::Exists(path))
                missed |= _Held.emplace(path, payload).second;
        if (missed)
            World::Get<Device>().KeepDeviceId();
        return std::nullopt;
    }
    try {
        World::Get<Device>().TakeDataFolderAgain();
    } catch (const std::exception& error) {
        return error.what();
    }
    Log::Info("[SaveJournal] The data folder " + _Folder + " has moved or gone: all save files go there again");
    for (const auto& [path, payload] : _Written)
        _Held.try_emplace(path, payload);
    // That journal went with the old folder.
    _IsOnDisk = false;
    return std::nullopt;
}

std::optional<std::string> SaveJournal::FailureToWriteJournal() {
    Journal journal;
    for (const auto& [path, payload] : _Held)
        if (path.starts_with(_Folder))
            journal.Entries.push_back({path.substr(_Folder.size()), payload});
    if (auto failure = SaveFile::FailureToWrite(_Path, ToJson(journal)))
        return failure;
    _IsOnDisk = true;
    return std::nullopt;
}

void SaveJournal::Recover() {
    _IsOnDisk = Files::Exists(_Path);
    if (!_IsOnDisk)
        return;
    // One that cannot be read stops the start here, and stays for a start that can read it.
    const std::string text = SaveFile::Read(_Path);
    TryOrLog([&] {
        const auto journal = FromJson<Journal>(text);
        for (const Entry& entry : journal.Entries)
            if (!entry.Name.empty() && entry.Name.find("..") == std::string::npos)
                Hold(_Folder + entry.Name, entry.Payload);
    });
    Commit();
}

void SaveJournal::Remember() {
    std::error_code error;
    constexpr auto options = std::filesystem::directory_options::skip_permission_denied;
    for (auto entry = std::filesystem::recursive_directory_iterator(_Folder, options, error);
         entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        if (error)
            break;
        const std::string path = entry->path().string();
        if (!MayBeSaveFile(entry) || path == _Path)
            continue;
        // Only the bytes: a file that cannot be read or is damaged is told of, once, by whoever loads it.
        try {
            const std::optional<std::string> bytes = Files::Read(path);
            if (std::optional<std::string> payload = bytes ? FromBase64(SaveFile::Decode(*bytes)) : std::nullopt;
                payload && !payload->empty())
                _Written.emplace(path, std::move(*payload));
        } catch (const std::exception&) {
        }
    }
}

} // namespace spades
