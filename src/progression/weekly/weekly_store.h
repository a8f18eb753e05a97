#pragma once

#include "foundation/flux/store.h"
#include "progression/weekly/weekly_images_db.h"

namespace spades {

// A badge as the screens show it.
struct BadgeInfo {
    int ID = 0;
    std::int64_t Date = 0;
    spades::Sprite Sprite;
};

// The store of the weekly challenge. Games won against the boss fill the week's badge; once unlocked, the badge is
// pending until the player has seen it fly into the collection. The store also keeps the countdown to the next week.
class WeeklyStore : public BaseSceneStore<WeeklyStore> {
public:
    int StoreID() const override { return StoreIDs::Weekly; }
    void OnDispatch(IFluxEvent event) override;
    void Dispose() override;

    static int WinsRequired();
    static bool IsWeekCompleted();
    static DateTime NextWeekDate();

    // Only the sprite is filled in.
    BadgeInfo GetCurrentBadgeInfo() const;
    std::vector<BadgeInfo> GetUnlockedBadgesInfos() const;
    const Sprite& GetDefaultSprite() const { return _WeeklyImagesDB.GetDefaultSprite(); }

    const std::string& TimeLeftStr() const { return _TimeLeft; }
    Signal<> OnTimeLeftChanged;

private:
    bool ShouldDestroyOnLoad() const override { return false; }
    void Initialize() override;

    void OnGameEnded(bool won);
    void OnBadgeClaimed();
    Routine UpdateTime();
    void OnWeekOver();

    WeeklyImagesDB _WeeklyImagesDB;
    std::string _TimeLeft;
    RoutineSlot _Countdown;
};

} // namespace spades
