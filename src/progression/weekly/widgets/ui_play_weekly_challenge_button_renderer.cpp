/*
 * Runs one endless routine while enabled, which shows, hides or disables an advert button to match
 * the challenge. Each pass waits as long as its caption may stand, or a second while the button is
 * hidden. A reward first records the guaranteed boss and the cooldown's start through the boss
 * manager, and then starts a game, so that the guarantee is in place when that game is set up.
 */
#include "progression/weekly/widgets/ui_play_weekly_challenge_button_renderer.h"

#include "ads/widgets/rewarded_ad_button.h"
#include "app/records/tamsel.h"
#include "foundation/localization/localization.h"
#include "game/flow/game_store.h"
#include "progression/weekly/week_calendar.h"
#include "progression/weekly/weekly_boss_manager.h"
#include "progression/weekly/weekly_store.h"
#include "progression/weekly/widgets/challenge_game.h"
#include "services/analytics/analytics_manager.h"

namespace spades {
namespace {

constexpr double kPollSeconds = 1;

bool IsBossAtTable() {
    const Game* game = GameStore::RunningGame();
    return game && !game->IsOver() && GameStore::Instance()->WeeklyBossInfo().IsBossInGame;
}

TimeSpan CooldownLeft() {
    const DateTime now = TimeKeeper::UtcNow();
    std::int64_t& lastAd = Tamsel::WeeklyBossState().Edit().LastAdUtcTicks;
    // With no advert on record the stamp becomes a day ago and is kept, so a cooldown of up to
    // 86400 s is already over.
    if (lastAd <= 0)
        lastAd = now.AddDays(-1).Ticks();
    return DateTime(lastAd).AddSeconds(Tamsel::WeeklyBoss()->secs_cooldown_ad) - now;
}

void OnAdReward() {
    WeeklyBossManager::Instance().GuaranteeNextBoss();
    StartChallengeGame(EGameOrigin::WeeklyRewardedAd);
}

} // namespace

UIPlayWeeklyChallengeButtonRenderer::UIPlayWeeklyChallengeButtonRenderer() {
    auto& advert = _Root.Add<RewardedAdButton>(ERewardedPlacement::Weekly, [this] {
        // The loop may not look again for a second, and until then the button would still take
        // taps.
        _Root.SetInteractable(false);
        OnAdReward();
    });
    // This handler captures no `this`, so it can grant the reward without the component.
    advert.RewardWhenGone = OnAdReward;
    advert.OnTapped.Connect(*this, [] {
        AnalyticsManager::LogEvent(AnalyticsEvent::UserClickedWeeklyAd,
                                   {{AnalyticsParam::WEEK, Tamsel::WeeklyBossState()->WeekIndex}});
    });
}

Routine UIPlayWeeklyChallengeButtonRenderer::UpdateTime() {
    for (;;) {
        const bool offered = !WeeklyStore::IsWeekCompleted() && !IsBossAtTable();
        _Root.SetActive(offered);
        const double seconds = offered ? ShowOffer() : kPollSeconds;
        co_await WaitRealTime(seconds);
    }
}

double UIPlayWeeklyChallengeButtonRenderer::ShowOffer() {
    const TimeSpan left = CooldownLeft();
    const bool available = left <= TimeSpan{};
    // An open offer is checked again each second, since a won badge or a boss at the table
    // withdraws it.
    const CountdownText caption =
        available ? CountdownText{Localize(Text::PLAY_WEEKLY_CHALLENGE), kPollSeconds} : FormatCountdown(left);
    _Root.SetInteractable(available);
    SetLocalizedTextLiteral(_Root.Caption(), caption.Text);
    return caption.RefreshSeconds;
}

} // namespace spades
