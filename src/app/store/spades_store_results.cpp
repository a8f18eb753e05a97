// What the end of a round, and of a game, brings.

#include "app/records/tamsel.h"
#include "app/store/spades_store.h"
#include "app/store/store_analytics.h"
#include "game/flow/game.h"
#include "progression/leagues/leagues_manager.h"
#include "progression/levels/level_manager.h"
#include "services/backend/requests.h"
#include "ui/model/layers.h"

namespace spades {

// AddDiamonds is called for lost rounds too; the result only changes what IncrementRounds is told.
void SpadesStore::OnRoundComplete(const Game& game, bool won) {
    Tamsel::AddDiamonds(Tamsel::GameEconomy()->coins_per_round);
    Tamsel::IncrementRounds(won);
    _StatsData.AddRoundCompleted(game);
    SaveGame();
}

void SpadesStore::OnGameWon(const Game& game) {
    const RC_GameEconomy& economy = Tamsel::GameEconomy().Value();
    _StatsData.AddRecord(game);
    Tamsel::AddDiamonds(game.GameMode() == EGameMode::Multiplayer ? economy.coins_per_win_online
                                                                  : economy.coins_per_win);
    // This must come before LogGameWon, which takes a GamesWon of exactly 1 to mean the first win.
    Tamsel::IncrementGames(true);
    // The XP is only noted as a debt here; PayOwedXP hands it to the LevelManager when it is
    // called.
    _GameData.OweXP(XpPerWin);
    EmitPush(ScreenIDs::Win, Layers::OfTemplate);
    StoreAnalytics::LogGameWon(game);
    ClearSavedGame();
}

void SpadesStore::PayOwedXP() {
    if (const int xp = TakeOwedXP())
        LevelManager::Instance().AddXP(xp);
}

void SpadesStore::OnGameLost(const Game& game) {
    _StatsData.AddRecord(game);
    Tamsel::IncrementGames(false);
    // A lost game brings neither diamonds nor owed XP.
    EmitPush(ScreenIDs::EndScoreScreen, Layers::EndScore, UIEndScoreData{.Victory = false});
    StoreAnalytics::LogGameLost(game);
    ClearSavedGame();
}

void SpadesStore::ReportRoundToServer(RemoteRoundData data) {
    // A draw is no victory: 500 to 500 fails the strict comparison. The flag is worked out before
    // sending, so the callback needs to carry only this one value.
    const bool isLeagueVictory = data.game_ended && data.team1_points > data.team2_points &&
                                 static_cast<EGameMode>(data.game_mode) == EGameMode::Competitive;
    Requests::ReportScoreService(data).SendRequest(Guard([this, isLeagueVictory](const ServiceRequest& done) {
        const auto answer = done.Answer<ScoreResponseJSON>();
        // The rank is read when the answer arrives, so it is the one held at that moment, not at
        // sending.
        const int shownRank = LeaguesManager::GetCurrentUserRank();
        if (isLeagueVictory && answer && answer->success && answer->promotePosition && answer->rank != shownRank)
            UILeaguesPayload = {.FromVictory = true, .PrevRank = shownRank, .NewRank = answer->rank};
    }));
}

} // namespace spades
