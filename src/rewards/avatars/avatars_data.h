#pragma once

#include "base/udictionary.h"
#include "foundation/persistence/persistent_data_helper.h"

namespace spades {

// What the player has of one avatar.
struct AvatarData {
    std::string ID;
    bool IsUnlocked = false;
    // Rewarded adverts watched towards it.
    int CurrentUnlockAmount = 0;
    SPADES_RECORD(ID, IsUnlocked, CurrentUnlockAmount)
};

// The save file of the avatar collection: a record for each available avatar, and the one selected. Every change is
// saved at once unless the caller says otherwise.
class AvatarsData : public PersistentDataHelper<AvatarsData> {
public:
    static constexpr std::string_view FileName = "AvatarData";
    static constexpr int VERSION = 1;

    void Init();

    const std::string& AvatarID() const { return _AvatarID; }
    bool Migrated() const { return _Migrated; }
    bool HasAvatar(std::string_view id) const { return _Avatars.ContainsKey(id); }
    const AvatarData* GetAvatar(std::string_view id) const { return _Avatars.Find(id); }
    bool IsAvatarUnlocked(std::string_view id) const;

    // These four make a locked record where there is none.
    void AddAvatar(const std::string& id, bool save);
    void AddAvatares(const std::vector<std::string>& ids);
    void UnlockAvatar(const std::string& id, bool save);
    void AddAvatarProgress(const std::string& id, int amount);

    void RemoveAvatar(const std::string& id, bool save);
    void SetAvatar(std::string id);
    void SetMigrated();

    SPADES_RECORD(_Avatars, _AvatarID, _Migrated, _Initialized, _CurrentVersion)

private:
    AvatarData& RecordOf(const std::string& id);

    UDictionary<std::string, AvatarData> _Avatars;
    std::string _AvatarID;
    bool _Migrated = false;
    bool _Initialized = false;
    int _CurrentVersion = 0;
};

} // namespace spades
