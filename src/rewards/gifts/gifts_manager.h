#pragma once

#include "app/model/rc_rewards.h"
#include "foundation/singletons/scene_singleton.h"
#include "rewards/gifts/gifts_data.h"

namespace spades {

// Keeps the player's gifts in step with those that remote configuration announces, counts starts of the game for each,
// and tells which one is due. The app store asks once per start and hands it out.
class GiftsManager : public SceneSingleton<GiftsManager>, public IInitializableManager {
public:
    void Init() override;

    // Stores the gifts that are on offer today, updates those already stored, and drops all others but those handed
    // out that are still configured.
    void SynchronizeGifts();
    void UpdateSessions() { _Data.AddSession(); }

    // The first that is due.
    std::optional<Gift> GetAvailableGift() const;
    // Completes the stored gift, which then stays completed for as long as it is on offer.
    void OnGiftCollected(const std::string& name);
    // Completes a gift of diamonds or wands and grants its quantity; asking again grants nothing.
    void CollectCurrencyGift(const std::string& name);

    const GiftsData& Data() const { return _Data; }

    static Gift CreateGift(const RC_Gift& rcGift, DateTime start, DateTime end);
    // Takes over the dates, the conditions and the item, and keeps the player's progress.
    static void UpdateGift(Gift& gift, const RC_Gift& rcGift);
    // Exactly "yyyyMMdd", as midnight of UTC.
    static std::optional<DateTime> ParseDateString(std::string_view input);

private:
    void Synchronize(const RC_Gift& rcGift);

    GiftsData _Data;
};

} // namespace spades
