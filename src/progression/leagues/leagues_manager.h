#pragma once

#include "foundation/flux/observer.h"
#include "foundation/singletons/scene_singleton.h"
#include "progression/leagues/model/league.h"
#include "progression/leagues/player_identity.h"

namespace spades {

// The client of the weekly leagues. The back-end computes the standings; this reads the player's tier and this week's
// leaderboard into the record store and, once per league session, looks back at the week in which the player was last
// seen, which tells of a promotion or demotion. It fetches only when asked to, and carries the player's identity.
//
// A promotion's prize is written down in the same save that marks the week as examined, and stays owed until it is
// taken. With nobody listening to OnLeaguePromoted it is paid at once; what a listener leaves untaken is paid at the
// next fetch or start.
class LeaguesManager : public SceneSingleton<LeaguesManager>, public IInitializableManager, public IObserver {
public:
    void Init() override;
    bool IsEnabled() const { return _Enabled; }

    // Does nothing while leagues are switched off.
    void FetchLeaguesData();

    // -1 outside a league.
    static int GetCurrentUserRank();
    static TimeSpan GetTimeToEndOfLeague();

    // Gives the experience that is owed, once: the caller adds it to the player's level in the same frame.
    [[nodiscard]] static int TakePromotionPrize();
    // Takes it and adds it. Harmless when nothing is owed.
    static void PayPromotionPrize();

    // Passes the player's changes of name, country and avatar on to the back-end.
    void Refresh(IFluxEvent event) override;

    // Whether the request succeeded, even if its answer was of no use.
    Signal<bool> OnFetchLeagueInfo;
    Signal<bool> OnFetchLeagueData;
    // The week as "9/2024", the final rank, the league of that week, and the current tier.
    Signal<const std::string&, int, ELeagueType, ELeagueType> OnLeagueUserCompletedWeek;
    // The new tier, the new rank and the last rank.
    Signal<ELeagueType, int, int> OnLeaguePromoted;
    // The new tier and the last rank.
    Signal<ELeagueType, int> OnLeagueDemoted;

private:
    void OnApplicationPause(bool paused) override;
    void OnAvatarChosen(const std::string& avatarId);

    void FetchLeagueInfo();
    void FetchLeagues();
    void UpdateWeekData();
    void CheckPastWeekUpdates(int year, int week);
    void CheckUserUpdates(const std::string& week, ELeagueType pastLeague, int lastRank);

    PlayerIdentity _Identity;
    DateTime _LastPause;
    bool _Enabled = false;
    // The past week has been asked for in this league session.
    bool _UpdateWeekData = false;
    // The last request for the tier brought one.
    bool _TierIsCurrent = false;
};

} // namespace spades
