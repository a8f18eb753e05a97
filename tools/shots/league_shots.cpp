/*
 * Stages the league screens on a competitive table. SitDown gives the player some experience,
 * OpenLeagues goes on to the leaderboard, and ShowAtRank rewrites the back-end's players so that
 * the player stands at a chosen rank. An open screen takes up edited records when
 * OnFetchLeagueData is raised, so the raise has to follow the edits.
 */
#include "app/records/tamsel.h"
#include "driver/table_steps.h"
#include "progression/leagues/leagues_manager.h"
#include "progression/leagues/screens/ui_promotion_league_screen.h"
#include "progression/levels/level_manager.h"
#include "shots/shot.h"

namespace spades {
namespace {

void SitDown(Driver& app) {
    TableSteps::SitDown(app, EGameMode::Competitive);
    TableSteps::WaitForBidTurn(app);
    LevelManager::Instance().AddXP(900);
}

void OpenLeagues(Driver& app) {
    SitDown(app);
    app.Open(ScreenIDs::Leagues, Layers::Leagues);
    app.WaitUntil("the leaderboard", [&] { return app.IsShown("Board"); });
}

// The embedded back-end's rivals, as they would stand in the Gold league with the player at that rank.
void ShowAtRank(Driver& app, int rank) {
    OpenLeagues(app);
    std::vector<LeaguePlayer>& players = Tamsel::League().Edit().Players;
    LeaguePlayer& me = *std::ranges::find(players, true, &LeaguePlayer::IsMe);
    // Only the identities change places; each rank stays with its row, so the order of the list
    // still holds. Ranks count from 1, hence the - 1. A player already at that rank is swapped
    // with itself, which changes nothing.
    std::swap(me.UserInfo, players[rank - 1].UserInfo);
    std::swap(me.IsMe, players[rank - 1].IsMe);
    for (LeaguePlayer& player : players) {
        // The number of places below this player. Among 30 players, rank 3 has 27 behind, so 1 +
        // 27 + 729 / 50 makes 42 wins and 420 points, while the last has 1 win and 10 points. The
        // squared term widens the gaps towards the top.
        const int behind = static_cast<int>(players.size()) - player.Rank;
        const int wins = 1 + behind + behind * behind / 50;
        player.Points = 10 * wins;
        // Marks the last five places: among 30 players, ranks 26 to 30.
        player.InDemotionRange = behind < 5;
    }
    Tamsel::SetLeagueTier(ELeagueType::Gold);
    LeaguesManager::Instance().OnFetchLeagueData.Raise(true);
    app.Advance(1);
}

const Shot leagues("UILeaguesScreen", [](Driver& app) { ShowAtRank(app, 3); });

const Shot demotion("UILeaguesScreen-demotion", [](Driver& app) { ShowAtRank(app, 27); });

const Shot newcomer("UILeaguesScreen-newcomer", [](Driver& app) {
    OpenLeagues(app);
    app.Advance(1);
});

const Shot notJoined("UILeaguesScreen-not-joined", [](Driver& app) {
    OpenLeagues(app);
    Tamsel::IsUserInLeague().Set(false);
    LeaguesManager::Instance().OnFetchLeagueData.Raise(true);
});

const Shot info("UILeaguesInfoScreen", [](Driver& app) {
    SitDown(app);
    app.Open(ScreenIDs::LeaguesInfo, Layers::LeaguesInfo);
});

const Shot promotion("UIPromotionLeagueScreen", [](Driver& app) {
    SitDown(app);
    app.Open(ScreenIDs::PromotionLeague, Layers::LeaguePromotion, UIPromotionData{ELeagueType::Platinum, 250});
    app.Advance(0.5);
});

const Shot country("UICountryScreen", [](Driver& app) {
    SitDown(app);
    Tamsel::CountryCode().Set("PT");
    app.Open(ScreenIDs::CountryScreen, Layers::Country);
});

} // namespace
} // namespace spades
