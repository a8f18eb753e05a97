/*
 * Decides which reminders apply to the player and how long from now each should appear. Each kind
 * has a function that reads the clock, the player's records or the running game and returns a
 * delay or nothing; kReminders ties it to its id, layout and analytics events. The answers hold
 * for the moment of the call.
 */
#include "services/notifications/reminders.h"

#include "app/records/tamsel.h"
#include "base/text.h"
#include "foundation/time/time_keeper.h"
#include "game/rules/game_state.h"
#include "progression/leagues/model/league_calendar.h"

namespace spades {
namespace {

using Delay = std::optional<TimeSpan>;

constexpr int kLowestTopRank = 5;

// The delay is worked out even when the reminder does not apply, so its expression must be valid
// in both cases.
Delay When(bool applies, TimeSpan delay) {
    return applies ? Delay(delay) : std::nullopt;
}

// The hours are a template argument because the table holds plain function pointers, which cannot
// carry a value.
template <int Hours>
Delay GameInProgress(const GameState* game) {
    // No game counts as no cards, which ends the condition below before it touches the null
    // pointer. A full hand does not count as in progress either.
    const int cardsLeft = game ? game->GetPlayer(HumanSeat).Hand.GetSize() : 0;
    return When(cardsLeft > 0 && cardsLeft < HandSize && game->GamePhase() == EGamePhase::Play,
                TimeSpan::FromHours(Hours));
}

// Aims at 01:00 UTC of the next day: at 22:30 the delay is 2.5 hours, at 00:15 it is 24.75.
Delay DailyWheel(const GameState*) {
    const DateTime now = TimeKeeper::UtcNow();
    return When(Tamsel::CanSendDailyWheelNotification(), now.Date().AddDays(1).AddHours(1) - now);
}

Delay Encourage(const GameState*) {
    return When(!Tamsel::IsAdjustCampaign().Value(), TimeSpan::FromDays(3));
}

Delay LeagueTop(const GameState*) {
    const League& league = Tamsel::League().Value();
    return When(Tamsel::Leagues()->enabled && league.UserInLeague && league.User.Rank <= kLowestTopRank,
                TimeSpan::FromDays(4));
}

Delay LeagueEnding(const GameState*) {
    // With five days left the delay is three; with two or fewer it is not positive and there is no
    // reminder.
    const TimeSpan delay = LeagueCalendar::GetTimeToEndOfLeague(TimeKeeper::UtcNow()) - TimeSpan::FromDays(2);
    return When(Tamsel::Leagues()->enabled && delay > TimeSpan(), delay);
}

Delay WithoutLeagues(const GameState*) {
    return When(!Tamsel::Leagues()->enabled, TimeSpan::FromDays(3));
}

constexpr Reminder kReminders[] = {
    {"MNGameInProgressReminder1H", "not_view_cnt_game", AnalyticsEvent::PNRegisterGameOpen1,
     AnalyticsEvent::PNOpenGameOpen1, GameInProgress<1>},
    {"MNGameInProgressReminder8H", "not_view_cnt_game", AnalyticsEvent::PNRegisterGameOpen8,
     AnalyticsEvent::PNOpenGameOpen8, GameInProgress<8>},
    {"MNFortuneWheel", "not_view_wheel", AnalyticsEvent::PNRegisterWheel, AnalyticsEvent::PNOpenWheel, DailyWheel},
    {"MNEncourageOpen", "not_view_encourage", AnalyticsEvent::PNRegisterEncourage, AnalyticsEvent::PNOpenEncourage,
     Encourage},
    {"MNLeagueTop", "not_view_league_top", AnalyticsEvent::PNRegisterLeagueTop, AnalyticsEvent::PNOpenLeagueTop,
     LeagueTop, false},
    {"MNLeagueEnding", "not_view_league_end", AnalyticsEvent::PNRegisterLeagueEnd, AnalyticsEvent::PNOpenLeagueEnd,
     LeagueEnding},
    {"MNAdjustUser", "not_view_adjust", AnalyticsEvent::PNRegisterAdjustUser, AnalyticsEvent::PNOpenAdjustUser,
     WithoutLeagues},
};

} // namespace

std::span<const Reminder> Reminders() {
    return kReminders;
}

// The result points into the constant table, so it stays valid and is not to be freed.
const Reminder* FindReminder(std::string_view id) {
    for (const Reminder& reminder : kReminders)
        if (EqualsIgnoreCase(reminder.Id, id))
            return &reminder;
    return nullptr;
}

} // namespace spades
