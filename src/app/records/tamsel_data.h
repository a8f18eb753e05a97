#pragma once

#include "app/records/base_record.h"
#include "base/udictionary.h"
#include "foundation/persistence/persistent_data_helper.h"

namespace spades {

// The record store's files: the main one, which maps record names to their texts, and a file for each record that
// asks for its own. With change detection a file is written only when something in it differs.
class TamselData : public PersistentDataHelper<TamselData> {
public:
    static constexpr std::string_view kFileName = "wuqeyu";

    // Gives each record its stored value or its default. The records must outlive this object.
    void Initialize(bool useChangeDetection, std::vector<BaseRecord*> records);
    // False when a file could not be written; the next call tries it again.
    bool Save();

    static std::string GetRecordOwnFileName(const BaseRecord& record) { return "tamsel/" + record.FileName(); }

    SPADES_RECORD(_SaveDictionary)

private:
    void LoadRecord(BaseRecord& record) const;
    bool NeedsWriting(const BaseRecord& record, std::string_view saveData) const;
    bool SaveOwnFile(BaseRecord& record) const;
    bool SaveMainFile(const std::vector<BaseRecord*>& records);

    UDictionary<std::string, std::string> _SaveDictionary;
    std::vector<BaseRecord*> _Records;
    bool _UseChangeDetection = true;
};

} // namespace spades
