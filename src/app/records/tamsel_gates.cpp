/*
 * Answers whether a feature is open to this player, and looks up values in remote configuration.
 * The gates compare the player's stored counters with thresholds from the remote records, read
 * afresh on each call, so a refresh takes effect at once. Nothing here changes a record, so
 * whoever shows a feature must do the counting or marking that closes its gate.
 */
#include "app/records/tamsel.h"
#include "base/saturating.h"

namespace spades::Tamsel {
namespace {

// A negative threshold switches the feature off: -1 never passes, 0 passes at once, and 3 passes
// from session 3 on.
bool HasReachedSession(int firstSession) {
    return firstSession >= 0 && SessionCount().Value() >= firstSession;
}

} // namespace

bool CanShowColdStartAOAD() {
    return HasReachedSession(Ads()->availability.app_open.cold_start_session);
}

bool CanShowBackgroundAOAD() {
    return HasReachedSession(Ads()->availability.app_open.background_min_session);
}

bool CanShowBanner() {
    return Ads()->availability.banners.availability_conditions.AreMet(SessionCount().Value(), RoundsPlayed());
}

bool CanShowInterstitial() {
    const RC_Ads_Interstitials* ofCampaign =
        IsAdjustCampaign().Value() ? Adjust()->GetCampaignConfig(AdjustCampaignName().Value()) : nullptr;
    // A campaign player whose campaign has no configuration of its own gets the general pacing.
    const RC_Ads_Interstitials& pacing = ofCampaign ? *ofCampaign : AdsInterstitials().Value();
    // Counts rounds started, unlike the banner gate, which counts finished ones.
    return pacing.IsDue(SessionCount().Value(), RoundsStarted().Value());
}

bool CanShowAppRater() {
    return AppRaterStars().Value() == 0 &&
           AppRater()->availability_conditions.AreMet(SessionCount().Value(), RoundsWon().Value());
}

bool CanShowAdjustWheelPromoScreen(bool wheelCompletedToday) {
    return IsAdjustCampaign().Value() && IsFortuneWheelEnabled() &&
           SessionCount().Value() >= FortuneWheel()->session_to_show_pop_up && !wheelCompletedToday &&
           !WatchedAdjustPromo().Value();
}

bool AreNotificationEnabled() {
    return MobileNotifications()->enabled;
}

bool CanSendNotification() {
    return AreNotificationEnabled() && MobileNotifications()->show_push.AreMet(SessionCount().Value(), RoundsPlayed());
}

bool CanSendDailyWheelNotification() {
    // Both comparisons are strict, so this needs at least two wheel clicks and the third session.
    return IsFortuneWheelEnabled() && WheelClickCounter().Value() > 1 && SessionCount().Value() > 2;
}

bool IsFortuneWheelEnabled() {
    return FortuneWheel()->is_active;
}

bool IsConsentEnabled() {
    return CmpConsent()->enabled;
}

bool CanRequestIDFA() {
    return false;
}

const RC_Inter_Interval* GetInterstitialInterval(int roundsPlayed) {
    return AdsInterstitials()->GetInterval(roundsPlayed);
}

const RC_FornuteWheelConfig& GetFortuneWheelConfig() {
    return IsAdjustCampaign().Value() ? FortuneWheel()->adjust_config : FortuneWheel()->default_config;
}

// Ranks count from 1. With a top prize of 100, a step of 15 and a minimum of 20, rank 3 gets 100 -
// 30 = 70, while rank 8 comes to -5 and gets 20. Rank 1 returns early, so the minimum does not
// apply to it.
int GetLeaguePrize(int rank) {
    const RC_Leagues& prizes = Leagues().Value();
    if (rank == 1)
        return prizes.top_prize;
    // The 64-bit product keeps a large rank from overflowing before Saturate brings the result
    // back into int.
    const int byRank = Saturate(prizes.top_prize - (std::int64_t{rank} - 1) * prizes.prize_between_ranks);
    return std::max(byRank, prizes.min_prize);
}

const RC_IAP_InApp* GetStoreInGameProduct(std::string_view id) {
    // Ids match regardless of case, and the first of several equal ones wins. The pointer leads
    // into the Store record itself.
    for (const RC_IAP_InApp& pack : Store()->in_game)
        if (EqualsIgnoreCase(pack.id, id))
            return &pack;
    return nullptr;
}

bool IsGiftAvailable(std::string_view id) {
    // Being listed is what makes a gift available, so an empty list offers none.
    return std::ranges::any_of(Gifts()->gifts, [&](const RC_Gift& gift) { return EqualsIgnoreCase(gift.name, id); });
}

} // namespace spades::Tamsel
