#pragma once

#include "base/date_time.h"
#include "progression/leagues/screens/league_views.h"
#include "ui/widgets/pausing_popup.h"

namespace spades {

// This week's league: its crest, the player's rank, the leaderboard with its two zones, and the time left. Opening it
// is what asks the back-end, and it waits until the answer has come. With a UILeaguesData from a victory it is the last
// stop on the way from a finished game to the menu.
class UILeaguesScreen : public APausingPopup {
public:
    UILeaguesScreen();

    void OnPop() override;
    void OnClose() override;

private:
    void Fill(const std::any& data) override;
    void ShowPleaseWait();
    void UpdateLeaguesUI(bool success);
    void UpdateLeaderboards(const std::vector<LeaguePlayer>& players);
    void SetNotJoinedLeagueUI();
    void ShowPlayerPromotion(ELeagueType newLeague, int lastRank);
    Routine CountdownTimerRoutine(DateTime limit);

    UILeagueCrest _Crest{Self()};
    Label _RankTxt = Part("Rank");
    ClipPlayer _RankAnimation = Part("RankTrend");
    Node _Timer = Part("Timer");
    Label _TimeLeftTxt = Part("TimeLeft");
    Node _PleaseWait = Part("PleaseWait");
    Node _NotJoined = Part("NotJoined");
    Node _Board = Part("Board");
    Node _TopZone = Part("TopZone");
    Node _BottomZone = Part("BottomZone");
    UILeaguesScroller& _Scroller = Part("List").Add<UILeaguesScroller>();

    RoutineSlot _Countdown;
    bool _OpenFromVictory = false;
    // After a victory's own rewards, the first promotion is paid without another show.
    bool _PaysQuietly = false;
    bool _Closed = false;
};

// How leagues work.
class UILeaguesInfoScreen : public AUIPopup {
private:
    void Fill(const std::any& data) override;

    Label _Message = Part("Message");
    Button _Done = Bind("Continue", &UILeaguesInfoScreen::OnClose);
};

} // namespace spades
