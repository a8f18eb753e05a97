/*
 * Checks that a game saved to JSON and restored continues exactly as if it had never been saved,
 * and that a damaged save is refused. The helpers play the rules model directly, without a store
 * or clock: PlayGame begins rounds and plays cards until there is an outcome, handing the game to
 * a callback after each card. Seeds and first seats follow from the round number, so two runs can
 * differ only through what the callback does.
 */
#include "game/bots/self_play.h"
#include "game/model/serialized_game.h"
#include "support/card_table.h"

#include <gtest/gtest.h>

namespace spades {
namespace {

SerializedGame SnapshotOf(const GameState& game) {
    return {game, RemoteRoundData::ForRoundStart(game), DateTime(2026, 3, 4)};
}

GameState ThroughFile(const GameState& game) {
    return FromJson<SerializedGame>(ToJson(SnapshotOf(game))).Restore().State;
}

// Derives everything from the number of rounds so far: the first is led by seat 1 with seed 70,
// the second by seat 2 with seed 71.
void BeginRound(GameState& game) {
    const int round = static_cast<int>(game.Rounds().size());
    game.StartRound(NextSeat(round), 70 + round, false);
    game.DealCards();
    SelfPlay::PlaceBids(game);
    game.SetGamePhase(EGamePhase::Play);
}

// A new SelfPlay chooses each card, so no memory outside the game could hide something that the
// save had lost.
void PlayCard(GameState& game) {
    game.PlayCard(game.CurrentPlayerId(), SelfPlay().ChooseCard(game));
}

// The callback may change or even replace the game, and the loops carry on with whatever it
// leaves.
GameState PlayGame(const std::function<void(GameState&)>& afterCard) {
    GameState game({.MercyRule = true, .SandbagPenalty = true}, "id");
    while (game.Outcome() == EGameOutcome::Undecided) {
        BeginRound(game);
        while (!game.RoundFinished()) {
            PlayCard(game);
            afterCard(game);
        }
    }
    return game;
}

TEST(SerializedGame, AGameRestoredAfterEveryCardEndsTheSame) {
    const GameState straight = PlayGame(SelfPlay::SettleTrick);
    ASSERT_GT(straight.Rounds().size(), 2u);

    // Saves with the last trick untouched, collected or fully settled. Where the callback does not
    // settle it, that work is left to the restored game.
    const std::function<void(GameState&)> moments[] = {
        [](GameState&) {},
        [](GameState& game) {
            if (game.CurrentTrick().IsComplete())
                game.CollectTrick();
        },
        SelfPlay::SettleTrick,
    };
    for (const auto& beforeSaving : moments) {
        const GameState resumed = PlayGame([&](GameState& game) {
            beforeSaving(game);
            game = ThroughFile(game);
        });
        EXPECT_EQ(resumed.Rounds(), straight.Rounds());
        EXPECT_EQ(resumed.Team1(), straight.Team1());
        EXPECT_EQ(resumed.Team2(), straight.Team2());
        EXPECT_EQ(resumed.Options(), straight.Options());
        EXPECT_EQ(resumed.TrickWinHistory(), straight.TrickWinHistory());
    }
}

TEST(SerializedGame, IsNotValidWhenItsPiecesDoNotFit) {
    GameState game;
    BeginRound(game);
    // Six cards make one finished trick and two cards of the next, so there are both discarded
    // cards and a trick in progress to damage.
    for (int card = 0; card < 6; ++card) {
        PlayCard(game);
        SelfPlay::SettleTrick(game);
    }
    // The undamaged snapshot must pass, or the refusals below would prove nothing.
    ASSERT_TRUE(SnapshotOf(game).CanResume());

    const std::pair<const char*, void (*)(SerializedGame&)> damages[] = {
        {"version", [](SerializedGame& s) { s._Version = 4; }},
        {"missing player", [](SerializedGame& s) { s._Players.pop_back(); }},
        {"seat twice", [](SerializedGame& s) { s._Players[2]._ID = 1; }},
        {"wrong partner", [](SerializedGame& s) { s._Team1._Player2ID = 2; }},
        {"card twice", [](SerializedGame& s) { s._Players[0]._Hand._Cards[0] = s._DiscardedCards[0]; }},
        {"card lost", [](SerializedGame& s) { s._Players[0]._Hand._Cards.pop_back(); }},
        {"no such card", [](SerializedGame& s) { s._DiscardedCards[0]._Suit = ECardSuit(9); }},
        {"no bid", [](SerializedGame& s) { s._Players[1]._Bid = {}; }},
        {"invented trick", [](SerializedGame& s) { ++s._Players[1]._TricksWon; }},
        {"out of turn", [](SerializedGame& s) { s._CurrentPlayerId = NextSeat(s._CurrentPlayerId); }},
        {"finished without a round", [](SerializedGame& s) { s._RoundFinished = true; }},
    };
    for (const auto& [name, damage] : damages) {
        SerializedGame snapshot = SnapshotOf(game);
        damage(snapshot);
        EXPECT_FALSE(snapshot.Valid()) << name;
        EXPECT_ANY_THROW(snapshot.Restore()) << name;
    }

    game.SetGamePhase(EGamePhase::GameWon);
    EXPECT_FALSE(SnapshotOf(game).CanResume());
}

} // namespace
} // namespace spades
