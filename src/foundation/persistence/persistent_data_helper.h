#pragma once

#include "base/record.h"
#include "foundation/persistence/save_file.h"
#include "platform/files.h"
#include "platform/folder_lock.h"

namespace spades {

// The base of a record that is one save file, "<name>.dat" in the data folder:
//
//     struct LevelsData : PersistentDataHelper<LevelsData> {
//         int Level = 1;
//         SPADES_RECORD(Level)
//     };
template <class T>
class PersistentDataHelper {
public:
    std::string FilePath;

    // A missing or undecodable file gives a fresh record; JSON of the wrong shape is a JsonError. A file that cannot be
    // read is a DataFolderError, as SaveFile::Read says.
    static T Load(std::string_view fileName) { return LoadPath(SaveFile::PathOf(fileName)); }
    static T Load(std::string_view folderName, std::string_view fileName) {
        return LoadPath(SaveFile::PathOf(folderName, fileName));
    }

    // The way owners load: a file that cannot be parsed is reported, kept aside, deleted and started afresh. One that
    // cannot be read is left alone, and its DataFolderError goes on to the caller.
    static T LoadOrReset(std::string_view fileName, const std::function<void(const std::exception&)>& report) {
        try {
            return Load(fileName);
        } catch (const DataFolderError&) {
            throw;
        } catch (const std::exception& error) {
            report(error);
            SaveFile::KeepDamaged(SaveFile::PathOf(fileName), error.what());
        }
        Delete(fileName);
        T fresh{};
        fresh.FilePath = SaveFile::PathOf(fileName);
        return fresh;
    }

    static bool HasFile(std::string_view fileName) { return SaveFile::Exists(SaveFile::PathOf(fileName)); }
    static bool Delete(std::string_view fileName) { return SaveFile::Delete(SaveFile::PathOf(fileName)); }
    static std::string ReadFile(const std::string& filePath) { return SaveFile::Read(filePath); }

    // False, with the old file intact and the reason logged, when it could not be written. See SaveFile::Write.
    bool Save(bool debugMode = false) const {
        return SaveFile::Write(FilePath, ToJson(static_cast<const T&>(*this)), debugMode);
    }
    void Clear() const { SaveFile::Clear(FilePath); }

    void SetFilePath(std::string filePath) { FilePath = std::move(filePath); }
    void SetFilePath(std::string_view folderName, std::string_view fileName) {
        FilePath = SaveFile::PathOf(folderName, fileName);
    }

private:
    static T LoadPath(const std::string& path) {
        const std::string text = SaveFile::Read(path);
        T record = text.empty() ? T{} : FromJson<T>(text);
        record.FilePath = path;
        return record;
    }
};

} // namespace spades
