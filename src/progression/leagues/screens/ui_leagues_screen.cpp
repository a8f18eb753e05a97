/*
 * Shows this week's leaderboard, or an invitation panel for a player who is in no league, with a
 * countdown. Fill connects to the LeaguesManager and asks it to fetch; the answer arrives in
 * UpdateLeaguesUI, which reads the result from the records and chooses what to show. A promotion
 * arrives by a signal of its own and is either paid on the spot or given a screen. OnPop stops the
 * countdown and disconnects, and after a victory it leads on to the menu if closing was asked for.
 */
#include "progression/leagues/screens/ui_leagues_screen.h"

#include "app/model/screen_payloads.h"
#include "app/records/tamsel.h"
#include "foundation/localization/localization.h"
#include "foundation/time/time_keeper.h"
#include "game/model/remote_round_data.h"
#include "progression/leagues/leagues_manager.h"
#include "progression/leagues/model/league_calendar.h"
#include "progression/leagues/screens/ui_promotion_league_screen.h"

namespace spades {
namespace {

constexpr const char* kNoRank = "-";
constexpr double kCountdownStep = 1;

// The coming Monday, 00:00 UTC. On a Wednesday at noon that is 4 days and 12 hours away.
DateTime WeekEnd() {
    return LeagueCalendar::GetWeekEnd(TimeKeeper::UtcNow());
}

void ShowZone(const Node& zone, Text message, std::ptrdiff_t players) {
    zone.SetActive(players > 0);
    SetLocalizedText(zone.Part("Message"), message, static_cast<int>(players));
}

} // namespace

UILeaguesScreen::UILeaguesScreen() {
    Bind("Continue", &UILeaguesScreen::OnClose);
    Bind("Info", [] { PushScreen(ScreenIDs::LeaguesInfo, Layers::LeaguesInfo); });
    Bind("FindMe", [this] { _Scroller.JumpToUser(); });
}

void UILeaguesScreen::Fill(const std::any& data) {
    // The pointer form of any_cast gives null for an empty or different payload, and both flags
    // are then false.
    const auto* payload = std::any_cast<UILeaguesData>(&data);
    _OpenFromVictory = _PaysQuietly = payload && payload->FromVictory;
    _Closed = false;
    ShowPleaseWait();

    LeaguesManager& leagues = LeaguesManager::Instance();
    // Connected before the fetch, so that no signal sent during that call is missed and the
    // manager finds a listener for a promotion.
    leagues.OnFetchLeagueData.Connect(*this, [this](bool success) { UpdateLeaguesUI(success); });
    leagues.OnLeaguePromoted.Connect(
        *this, [this](ELeagueType newLeague, int, int lastRank) { ShowPlayerPromotion(newLeague, lastRank); });
    leagues.FetchLeaguesData();
    Tamsel::SetAndSave(Tamsel::LeagueNotifiedWeekEnd());
}

void UILeaguesScreen::OnClose() {
    // Set before the base class acts, because OnPop reads it to tell a requested close from any
    // other.
    _Closed = true;
    APausingPopup::OnClose();
}

void UILeaguesScreen::OnPop() {
    _Countdown.Stop();
    // With nobody listening, the manager pays for a promotion that is still to be heard of.
    LeaguesManager::Instance().OnFetchLeagueData.Disconnect(*this);
    LeaguesManager::Instance().OnLeaguePromoted.Disconnect(*this);
    APausingPopup::OnPop();
    // Only now, since a promotion can get ahead of a request to close and leave this screen open after all.
    if (_Closed && _OpenFromVictory)
        PushScreen(ScreenIDs::Menu, Layers::Menu);
}

// The crest stays from the last visit.
void UILeaguesScreen::ShowPleaseWait() {
    _PleaseWait.Show();
    _Board.Hide();
    _NotJoined.Hide();
    _Timer.Hide();
    // UpdateLeaderboards sets the rank and the arrow only if it finds the player's row, so the old
    // ones must go first.
    _RankTxt.SetText(kNoRank);
    ShowTrend(_RankAnimation, EPromotionType::None);
}

void UILeaguesScreen::UpdateLeaguesUI(bool success) {
    // After a failure the screen stays as it is, which on a first fetch means waiting.
    if (!success)
        return;
    // An earlier answer may have opened another panel, so all are hidden before one is chosen.
    ShowPleaseWait();
    _PleaseWait.Hide();
    if (!Tamsel::IsUserInLeague().Value())
        return SetNotJoinedLeagueUI();
    // A player who is in a league with an empty board has nothing to see, and the screen closes.
    if (Tamsel::League()->Players.empty())
        return OnClose();
    UpdateLeaderboards(Tamsel::League()->Players);
    _Countdown.Replace(CountdownTimerRoutine(WeekEnd()));
    _Crest.Show(Tamsel::LeagueTier());
}

void UILeaguesScreen::UpdateLeaderboards(const std::vector<LeaguePlayer>& players) {
    _Board.Show();
    if (const auto me = std::ranges::find(players, true, &LeaguePlayer::IsMe); me != players.end()) {
        _RankTxt.SetText(me->Rank);
        ShowTrend(_RankAnimation, GetPromotionStatus(*me));
    }
    ShowZone(_TopZone, Text::LEAGUES_TOP, std::ranges::count(players, true, &LeaguePlayer::InPromotionRange));
    ShowZone(_BottomZone, Text::LEAGUES_BOTTOM, std::ranges::count(players, true, &LeaguePlayer::InDemotionRange));
    _Scroller.Open(MakeLeagueRows(players, Tamsel::LeagueTier()));
}

void UILeaguesScreen::SetNotJoinedLeagueUI() {
    _NotJoined.Show();
    // Joining has a limit of its own, counted from the end of the week: 12 hours would put it at
    // Monday 12:00 UTC.
    _Countdown.Replace(CountdownTimerRoutine(WeekEnd().AddHours(Tamsel::Leagues()->hours_to_join_league_end)));
}

void UILeaguesScreen::ShowPlayerPromotion(ELeagueType newLeague, int lastRank) {
    // The exchange clears the flag, so after a victory just the first promotion is paid without a
    // screen. The other branch passes on the amount but takes nothing of what is owed.
    if (std::exchange(_PaysQuietly, false))
        LeaguesManager::PayPromotionPrize();
    else
        PushScreen(ScreenIDs::PromotionLeague, Layers::LeaguePromotion,
                   UIPromotionData{newLeague, Tamsel::GetLeaguePrize(lastRank)});
}

// The limit is taken by value because the coroutine outlives the caller's temporary. The time left
// is worked out afresh from the clock at each step, so late wake-ups do not add up. A limit
// already past hides the timer at once.
Routine UILeaguesScreen::CountdownTimerRoutine(DateTime limit) {
    _Timer.Show();
    for (DateTime now = TimeKeeper::UtcNow(); now <= limit; now = TimeKeeper::UtcNow()) {
        const TimeSpan left = limit - now;
        // Days come first: 1 day, 2 hours, 3 minutes and 4 seconds read 01:02:03:04.
        SetLocalizedText(
            _TimeLeftTxt, Text::ENDS_IN,
            Format("{0:00}:{1:00}:{2:00}:{3:00}", left.Days(), left.Hours(), left.Minutes(), left.Seconds()));
        co_await Wait(kCountdownStep);
    }
    _Timer.Hide();
}

void UILeaguesInfoScreen::Fill(const std::any&) {
    SetLocalizedText(_Message, Text::LEAGUES_INFO_MSG, LeaguePointsPerWin);
}

} // namespace spades
