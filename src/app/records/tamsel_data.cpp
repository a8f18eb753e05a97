/*
 * Loads each record from the main dictionary, from its own file or from its default, and writes
 * back what has changed. Every record remembers the text last known to be on disk, and
 * NeedsWriting compares its present text with that. The mark is therefore set only after a load or
 * a successful write, which is what makes a failed save come round again.
 */
#include "app/records/tamsel_data.h"

namespace spades {
namespace {

// Tests syntax only: the empty callback reads nothing, so well-formed JSON of the wrong shape does
// not count as damaged.
bool IsNoJson(std::string_view text) {
    try {
        WithParsedJson(text, [](const Json&) {});
        return false;
    } catch (const JsonError&) {
        return true;
    }
}

} // namespace

void TamselData::Initialize(bool useChangeDetection, std::vector<BaseRecord*> records) {
    _UseChangeDetection = useChangeDetection;
    _Records = std::move(records);
    for (BaseRecord* record : _Records)
        LoadRecord(*record);
}

void TamselData::LoadRecord(BaseRecord& record) const {
    record.MarkNotStored();
    if (const std::string* entry = _SaveDictionary.Find(record.RecordName())) {
        record.Initialize(*entry);
        // A record that has since been given its own file moves there with the next save.
        if (!record.SaveOwnFile())
            record.MarkStored(record.GetSaveData());
        return;
    }
    const std::string own =
        record.SaveOwnFile() ? DynamicPersistentDataHelper::ReadFile(GetRecordOwnFileName(record)) : "";
    if (own.empty())
        return record.ResetState();
    // Such a record goes back to its default, and the next save would replace what is left of it.
    if (record.IsJson() && IsNoJson(own))
        SaveFile::KeepDamaged(Files::InDataFolder(GetRecordOwnFileName(record)), "its record is no JSON");
    record.Initialize(own);
    // Marks the record's own rendering, not the text just read, since saving compares renderings;
    // a file that differs only in spacing is not rewritten.
    record.MarkStored(record.GetSaveData());
}

bool TamselData::Save() {
    bool saved = true;
    std::vector<BaseRecord*> inMainFile;
    for (BaseRecord* record : _Records) {
        // One failed file does not stop the others: the result is only accumulated, and
        // SaveMainFile stands first in the return so that it runs regardless.
        if (record->SaveOwnFile())
            saved &= SaveOwnFile(*record);
        else if (record->IsRemote() || !record->RuntimeOnly())
            inMainFile.push_back(record);
    }
    return SaveMainFile(inMainFile) && saved;
}

bool TamselData::NeedsWriting(const BaseRecord& record, std::string_view saveData) const {
    return !_UseChangeDetection || record.DiffersFromFile(saveData);
}

bool TamselData::SaveOwnFile(BaseRecord& record) const {
    const std::string saveData = record.GetSaveData();
    if (NeedsWriting(record, saveData) &&
        !DynamicPersistentDataHelper::SaveFile(saveData, GetRecordOwnFileName(record)))
        return false;
    record.MarkStored(saveData);
    return true;
}

bool TamselData::SaveMainFile(const std::vector<BaseRecord*>& records) {
    bool changed = !_UseChangeDetection;
    // Rebuilt even when nothing gets written. A single changed record rewrites the whole file, as
    // all the entries share it.
    _SaveDictionary.Clear();
    for (const BaseRecord* record : records) {
        std::string saveData = record->GetSaveData();
        changed |= NeedsWriting(*record, saveData);
        _SaveDictionary.Add(record->RecordName(), std::move(saveData));
    }
    if (!changed)
        return true;
    if (!PersistentDataHelper::Save())
        return false;
    // Walks entries and records in step, which relies on the dictionary keeping the order of
    // adding and on record names being unique.
    auto entry = _SaveDictionary.begin();
    for (BaseRecord* record : records)
        record->MarkStored((entry++)->second);
    return true;
}

} // namespace spades
