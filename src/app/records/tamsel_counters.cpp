/*
 * Keeps the player's balances and counts, and reports some of them to analytics and attribution.
 * Each change goes through a saturating add into a record and then asks for a save in the same
 * frame, except the bare Increment, which leaves saving to its caller. Reports follow the change,
 * because they read the new value back from the record.
 */
#include "app/records/tamsel.h"
#include "base/saturating.h"
#include "services/analytics/analytics_manager.h"
#include "services/attribution/adjust_manager.h"

namespace spades {
namespace {

// A negative amount spends. With a balance of 5, an amount of -8 gives -3, which is stored as 0,
// so a caller that must refuse an unaffordable purchase has to compare first.
void AddToBalance(BaseAppRecord<int>& balance, int amount) {
    balance.Set(std::max(0, SaturatingAdd(balance.Value(), amount)));
    Tamsel::SaveThisFrame();
}

// Saved in the frame, as the player may end the game while the advert still covers it; a count that was lost would
// report its milestone a second time.
void CountWatchedAd(BaseAppRecord<int>& counter, std::string_view milestone) {
    Tamsel::IncrementAndSave(counter);
    AdjustManager::LogMilestone(milestone, counter.Value());
    AdjustManager::LogEvent(AdjustEventEnum::WatchedAd);
}

} // namespace

// Derived from the two results, so a game that was started but not finished is not counted.
int Tamsel::GamesPlayed() {
    return SaturatingAdd(GamesWon().Value(), GamesLost().Value());
}

int Tamsel::RoundsPlayed() {
    return SaturatingAdd(RoundsWon().Value(), RoundsLost().Value());
}

void Tamsel::AddDiamonds(int amount) {
    AddToBalance(Diamonds(), amount);
}

void Tamsel::AddMagicWands(int amount) {
    AddToBalance(MagicWands(), amount);
}

void Tamsel::Increment(BaseAppRecord<int>& counter) {
    counter.Set(SaturatingAdd(counter.Value(), 1));
}

void Tamsel::IncrementAndSave(BaseAppRecord<int>& counter) {
    Increment(counter);
    SaveThisFrame();
}

void Tamsel::IncrementRounds(bool won) {
    IncrementAndSave(won ? RoundsWon() : RoundsLost());
    AnalyticsManager::LogEvent(won ? AnalyticsEvent::RoundWon : AnalyticsEvent::RoundLost);
    if (RoundsWon().Value() == 1)
        AnalyticsManager::LogEvent(AnalyticsEvent::Won1Round);
    // Needs the increment above: with 3 rounds won and 2 lost, a further win reports 6.
    AdjustManager::LogMilestone("Reach_round_{0}", RoundsPlayed());
}

void Tamsel::IncrementGames(bool won) {
    IncrementAndSave(won ? GamesWon() : GamesLost());
}

void Tamsel::SetRateStars(int stars) {
    // Any value but 0 also closes CanShowAppRater for good, as that gate asks for 0 stars.
    AppRaterStars().Set(stars);
    SaveThisFrame();
    AnalyticsManager::LogEvent(AnalyticsEvent::APPRATER_STARS, {{AnalyticsParam::VALUE, stars}});
}

void Tamsel::IncrementWatchedBanners() {
    IncrementAndSave(WatchBannerCount());
}

void Tamsel::IncrementWatchedInts() {
    CountWatchedAd(WatchInterCount(), "Watched_{0}_interstitials");
}

void Tamsel::IncrementWatchedRewards() {
    CountWatchedAd(WatchRewardCount(), "Watched_{0}_Rewarded");
}

} // namespace spades
