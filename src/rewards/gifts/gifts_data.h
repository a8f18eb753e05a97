#pragma once

#include "base/udictionary.h"
#include "foundation/persistence/persistent_data_helper.h"

namespace spades {

SPADES_ENUM(EGift, Theme, Diamonds, Wands);

// A remote gift that has reached this player. Dates are ticks of UTC.
struct Gift {
    std::string Name;
    EGift Type = EGift::Theme;
    // Both at midnight, so it is not handed out during its last day.
    std::int64_t StartDate = 0;
    std::int64_t EndDate = 0;
    // Of diamonds or wands.
    int Quantity = 0;
    // Of the theme.
    std::string ID;
    // When it arrived, and the starts of the game counted since.
    std::int64_t ActiveDate = 0;
    std::int64_t ActiveSessions = 0;
    bool IsCompleted = false;
    // It is due after this many starts, or after one fewer once these minutes have passed.
    int TriggerSessions = 0;
    int TriggerMinutes = 0;

    SPADES_RECORD(Name, Type, StartDate, EndDate, Quantity, ID, ActiveDate, ActiveSessions, IsCompleted,
                  TriggerSessions, TriggerMinutes)
};

// The save file of the gifts, by name, in the order they arrived.
class GiftsData : public PersistentDataHelper<GiftsData> {
public:
    static constexpr std::string_view FileName = "GiftsData";
    static constexpr int VERSION = 1;

    void Initialize();

    bool HasGift(std::string_view name) const { return _Gifts.ContainsKey(name); }
    // Null when absent. Whoever changes the gift saves the file.
    Gift* GetGift(std::string_view name) { return _Gifts.Find(name); }
    std::vector<Gift> GetGifts() const { return _Gifts.Values(); }

    // Throws when the name is taken.
    void AddGift(const Gift& gift, bool save);
    void RemoveGift(const std::string& name, bool save);
    // Counts a start of the game for every gift, and saves.
    void AddSession();

    SPADES_RECORD(_Gifts, _Initialized, _CurrentVersion)

private:
    UDictionary<std::string, Gift> _Gifts;
    bool _Initialized = false;
    int _CurrentVersion = 0;
};

} // namespace spades
