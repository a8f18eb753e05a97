/*
 * Plays games against a watched backend and checks that each round is reported and when the reply
 * fills the payload for the leagues.
 */
#include "app/store/app_store_fixture.h"
#include "game/flow/game.h"
#include "support/watched_backend.h"

namespace spades {
namespace {

constexpr const char* kScore = "/game/spades/log/score";

class RoundReports : public AppStore {
protected:
    // Plays a game, kept short by a head start, and gives the report of its last round.
    RemoteRoundData Play(EGameMode mode) {
        const int before = Tamsel::GamesPlayed();
        StartGame(mode);
        RunUntil([] { return TheGame().GamePhase() == EGamePhase::Play; });
        // With the winning score already reached, the game can end after this round, unless the
        // round costs too much.
        TheGame().EditTeamOf(HumanSeat).SetStats(TheGame().WinScore(), 0);
        RunUntil([&] { return Tamsel::GamesPlayed() > before; });
        EXPECT_THAT(_Server.TakePaths(), testing::Contains(kScore).Times(TheGame().Rounds().size()));
        return FromJson<RemoteRoundData>(_Server.Asked.back().Body);
    }

    // Set up after the base class has started the store, as bases are constructed before members.
    WatchedBackend& _Server = WatchedBackend::Start();
};

TEST_F(RoundReports, EveryRoundIsReportedAndOnlyACompetitiveWinLeadsToTheLeagues) {
    _Server.Say(kScore, R"({"success":true,"rank":3,"promotePosition":true})");
    for (const EGameMode mode : {EGameMode::Relaxed, EGameMode::Competitive}) {
        bool won = false;
        // A win is not certain, so up to 30 games are tried. The lost ones are checked too: they
        // must leave no payload.
        for (int games = 0; games < 30 && !won; ++games) {
            const RemoteRoundData last = Play(mode);
            won = last.game_ended && last.team1_points > last.team2_points;
            EXPECT_EQ(Store().UILeaguesPayload.has_value(), won && mode == EGameMode::Competitive);
        }
        ASSERT_TRUE(won);
    }
    EXPECT_THAT(Store().UILeaguesPayload.value(), testing::FieldsAre(true, -1, 3));
}

} // namespace
} // namespace spades
