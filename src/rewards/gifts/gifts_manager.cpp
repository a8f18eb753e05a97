/*
 * Merges the configured gifts into the saved ones and decides when one is due. Init loads the
 * file, synchronizes at once or when remote configuration has been processed, and then counts the
 * start. Progress lives in the saved gift, which synchronizing updates in place, so changed terms
 * don't restart the count.
 */
#include "rewards/gifts/gifts_manager.h"

#include "app/model/app_events.h"
#include "app/records/tamsel.h"
#include "foundation/flux/dispatcher.h"
#include "foundation/time/time_keeper.h"
#include "services/analytics/analytics_manager.h"

namespace spades {

namespace {

// An item that holds nothing leaves the gift's item as it is.
void ApplyTerms(Gift& gift, const RC_Gift& rcGift) {
    gift.TriggerSessions = rcGift.conditions.session;
    gift.TriggerMinutes = rcGift.conditions.minutes;
    const RC_Item& item = rcGift.item;
    // The first filled field wins: an item with both a theme and diamonds becomes a theme gift.
    if (!item.theme.empty()) {
        gift.Type = EGift::Theme;
        gift.ID = item.theme;
        gift.Quantity = 0;
    } else if (item.diamonds > 0) {
        gift.Type = EGift::Diamonds;
        gift.Quantity = item.diamonds;
    } else if (item.wands > 0) {
        gift.Type = EGift::Wands;
        gift.Quantity = item.wands;
    }
}

bool IsDue(const Gift& gift, DateTime now) {
    if (gift.IsCompleted || now < DateTime(gift.StartDate) || now > DateTime(gift.EndDate))
        return false;
    // With 3 sessions and 60 minutes, a gift is due at the third start, or at the second once 60
    // minutes have passed since it arrived.
    const bool waitedLong = (now - DateTime(gift.ActiveDate)).TotalMinutes() >= gift.TriggerMinutes;
    return gift.ActiveSessions >= std::int64_t{gift.TriggerSessions} - (waitedLong ? 1 : 0);
}

} // namespace

void GiftsManager::Init() {
    _Data = GiftsData::LoadOrReset(
        GiftsData::FileName, AnalyticsManager::FailureReporter("[GiftsManager] Failed to load gifts data: {0} -> {1}"));
    _Data.Initialize();
    // If the configuration is ready, new gifts are stored before UpdateSessions runs, so this
    // start already counts as their first.
    if (Tamsel::RemoteConfigProcessed())
        SynchronizeGifts();
    else
        Tamsel::RegisterAction(*this, [this] { SynchronizeGifts(); });
    UpdateSessions();
}

void GiftsManager::SynchronizeGifts() {
    // A failure part way leaves the changes made so far in memory, and the next save writes them.
    try {
        for (const RC_Gift& rcGift : Tamsel::Gifts()->gifts)
            Synchronize(rcGift);
        // GetGifts returns a copy, so removing entries doesn't disturb the loop. This pass catches
        // stored gifts that the configuration no longer names, which the loop above can't reach.
        for (const Gift& gift : _Data.GetGifts())
            if (!Tamsel::IsGiftAvailable(gift.Name))
                _Data.RemoveGift(gift.Name, false);
        _Data.Save();
    } catch (const std::exception& error) {
        AnalyticsManager::LogFailure("[GiftsManager] Failed to load sync gifts: {0} -> {1}", error);
    }
}

void GiftsManager::Synchronize(const RC_Gift& rcGift) {
    const DateTime today = TimeKeeper::UtcNow().Date();
    const std::optional<DateTime> start = ParseDateString(rcGift.start_date);
    const std::optional<DateTime> end = ParseDateString(rcGift.end_date);
    // Both dates must have parsed before they are compared. The last day counts here, so the gift
    // stays stored on it although IsDue turns it down once midnight has passed.
    const bool onOffer = rcGift.is_available && start && end && *start <= today && today <= *end;
    Gift* stored = _Data.GetGift(rcGift.name);
    // A gift that was handed out is kept for as long as it is configured, so that a clock set outside its window and
    // back again cannot hand it out a second time.
    if (!onOffer) {
        if (!stored || !stored->IsCompleted)
            _Data.RemoveGift(rcGift.name, false);
    } else if (stored) {
        UpdateGift(*stored, rcGift);
    } else {
        _Data.AddGift(CreateGift(rcGift, *start, *end), false);
    }
}

std::optional<Gift> GiftsManager::GetAvailableGift() const {
    for (const Gift& gift : _Data.GetGifts())
        if (IsDue(gift, TimeKeeper::UtcNow()))
            return gift;
    return std::nullopt;
}

void GiftsManager::OnGiftCollected(const std::string& name) {
    Gift* gift = _Data.GetGift(name);
    if (!gift)
        return;
    gift->IsCompleted = true;
    _Data.Save();
    AnalyticsManager::LogEvent(AnalyticsEvent::GiftCollected, {{AnalyticsParam::ID, name}});
}

void GiftsManager::CollectCurrencyGift(const std::string& name) {
    const Gift* gift = _Data.GetGift(name);
    if (!gift || gift->IsCompleted || gift->Type == EGift::Theme)
        return;
    // Completion is saved before anything is granted, so a repeated call stops at the check above.
    // The pointer stays usable, because collecting changes the entry and doesn't remove it.
    OnGiftCollected(name);
    if (gift->Type == EGift::Diamonds)
        Dispatcher::Dispatch(AddDiamondsEvent{gift->Quantity});
    else
        Dispatcher::Dispatch(AddMagicWandsEvent{gift->Quantity});
}

Gift GiftsManager::CreateGift(const RC_Gift& rcGift, DateTime start, DateTime end) {
    Gift gift;
    gift.Name = rcGift.name;
    gift.StartDate = start.Ticks();
    gift.EndDate = end.Ticks();
    gift.ActiveDate = TimeKeeper::UtcNow().Ticks();
    ApplyTerms(gift, rcGift);
    return gift;
}

void GiftsManager::UpdateGift(Gift& gift, const RC_Gift& rcGift) {
    // A date that doesn't parse leaves the stored one in place.
    if (const std::optional<DateTime> start = ParseDateString(rcGift.start_date))
        gift.StartDate = start->Ticks();
    if (const std::optional<DateTime> end = ParseDateString(rcGift.end_date))
        gift.EndDate = end->Ticks();
    ApplyTerms(gift, rcGift);
}

std::optional<DateTime> GiftsManager::ParseDateString(std::string_view input) {
    // Only length and digits are checked here; whether the month and day exist is left to
    // ParseIso. "20240307" is passed on as "2024-03-07".
    if (input.size() != 8 || input.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return DateTime::ParseIso(Format("{0}-{1}-{2}", input.substr(0, 4), input.substr(4, 2), input.substr(6)));
}

} // namespace spades
