/*
 * Keeps the records in a dictionary by id and writes the file after changes; callers with several
 * changes can hold the write back and let a later one cover them.
 */
#include "rewards/avatars/avatars_data.h"

#include "base/saturating.h"

#include <utility>

namespace spades {

void AvatarsData::Init() {
    // Sets the flag and tests its old value in one step. The flag is saved with the data, so a
    // loaded file that has it set keeps its records.
    if (std::exchange(_Initialized, true))
        return;
    _Avatars.Clear();
    _CurrentVersion = VERSION;
    Save();
}

bool AvatarsData::IsAvatarUnlocked(std::string_view id) const {
    const AvatarData* record = GetAvatar(id);
    return record && record->IsUnlocked;
}

void AvatarsData::AddAvatar(const std::string& id, bool save) {
    RecordOf(id);
    if (save)
        Save();
}

void AvatarsData::AddAvatares(const std::vector<std::string>& ids) {
    for (const std::string& id : ids)
        RecordOf(id);
    Save();
}

void AvatarsData::UnlockAvatar(const std::string& id, bool save) {
    RecordOf(id).IsUnlocked = true;
    if (save)
        Save();
}

void AvatarsData::AddAvatarProgress(const std::string& id, int amount) {
    int& progress = RecordOf(id).CurrentUnlockAmount;
    // Sticks at the limit of int instead of overflowing. The amount may be negative, which is how
    // a surplus is taken back.
    progress = SaturatingAdd(progress, amount);
    Save();
}

void AvatarsData::RemoveAvatar(const std::string& id, bool save) {
    // The removal happens whatever save says; the file is written only if a record was really
    // there.
    if (_Avatars.Remove(id) && save)
        Save();
}

void AvatarsData::SetAvatar(std::string id) {
    _AvatarID = std::move(id);
    Save();
}

void AvatarsData::SetMigrated() {
    _Migrated = true;
    Save();
}

AvatarData& AvatarsData::RecordOf(const std::string& id) {
    // Indexing creates a default, locked record when the id is new.
    AvatarData& record = _Avatars[id];
    record.ID = id;
    return record;
}

} // namespace spades
