/*
 * Turns a game state into its snapshot and back. Saving copies the state out piece by piece
 * through the Save helpers. Restoring refuses an invalid snapshot, fills a new GameState directly,
 * replays the cards on the table, and then takes the steps that a complete trick still lacks. The
 * report travels with the game and is completed too if the round ends on the way.
 */
#include "game/model/serialized_game.h"

namespace spades {
namespace {

template <typename T, int Capacity>
std::vector<T> ToVector(const FixedList<T, Capacity>& list) {
    return {list.begin(), list.end()};
}

SerializedPlayer Save(const Player& player) {
    return {._ID = player.ID,
            ._AvatarID = player.AvatarID,
            ._Seat = player.Seat(),
            ._Bid = player.Bid,
            ._TricksWon = player.TricksWon,
            ._Order = static_cast<std::int16_t>(player.Order),
            ._Hand = {ToVector(player.Hand.Cards())},
            ._TeamID = player.TeamID(),
            ._IsWeeklyBoss = player.IsWeeklyBoss};
}

// The saved seat name and team are not read back, as Player answers both through methods.
Player Load(const SerializedPlayer& saved) {
    return {.ID = saved._ID,
            .AvatarID = saved._AvatarID,
            .Bid = saved._Bid,
            .TricksWon = saved._TricksWon,
            .Order = saved._Order,
            .Hand = Hand(saved._Hand._Cards),
            .IsWeeklyBoss = saved._IsWeeklyBoss};
}

SerializedTeam Save(const Team& team) {
    return {team.ID(), team.Player1.ID, team.Player2.ID, team.GameStats(), team.NilPenalty()};
}

// Brings back the team's own numbers only. Its two players are filled in later by Restore.
Team Load(const SerializedTeam& saved) {
    Team team(saved._ID, saved._NilPenalty);
    team.SetStats(saved._GameStats);
    return team;
}

SerializedTrick Save(const Trick& trick) {
    SerializedTrick saved{trick.Winner(),     trick.Lead(), trick.Last(),
                          trick.IsComplete(), {},           ToVector(trick.PlayOrder())};
    for (const auto& [seat, card] : trick.Cards())
        saved._Cards.Add(seat, card);
    return saved;
}

// The lead, the winner and the rest follow from the cards.
Trick Load(const SerializedTrick& saved) {
    Trick trick;
    // The saved order matters: the first card replayed is the lead, which decides what the others
    // are worth.
    for (const auto& [seat, card] : saved._Cards)
        trick.PlayCard(seat, card);
    return trick;
}

// Applied on saving and again on restoring, so a report starts out with the game not ended, and
// only RecordRoundEnd can set the flag after that.
RemoteRoundData WithoutGameEnd(RemoteRoundData report) {
    report.game_ended = false;
    return report;
}

// Takes the steps between a trick's fourth card and the next lead that the game had not reached when it was saved,
// and shows the trick to `trickEnded` where the game would have: the winner to lead, the trick still on the table.
void FinishCompleteTrick(GameState& game, RemoteRoundData& report, const TrickEnded& trickEnded) {
    // A lead card among the discards shows that the trick was collected before the save.
    // Collecting it again would credit the winner twice.
    if (!game.DiscardedSet().Contains(game.CurrentTrick().LeadCard()))
        game.CollectTrick();
    // With empty hands there is no next lead, so the round ends instead.
    const bool roundGoesOn = game.CardsInHands() > 0;
    if (roundGoesOn)
        game.PassLeadToWinner();
    // Restore's default callback is empty, and calling an empty std::function throws.
    if (trickEnded)
        trickEnded(game);
    if (roundGoesOn) {
        game.ClearTrick();
        return;
    }
    // The round has to be closed first, because the report reads its scores from the last round.
    // The trick stays on the table for Restore to clear.
    game.EndRound();
    report.RecordRoundEnd(game);
}

} // namespace

SerializedGame::SerializedGame(const GameState& game, const RemoteRoundData& report, DateTime now)
    : _DiscardedCards(ToVector(game.DiscardedCards())),
      _TrickWinHistory(ToVector(game.TrickWinHistory())),
      _Team1(Save(game.Team1())),
      _Team2(Save(game.Team2())),
      _CurrentTrick(Save(game.CurrentTrick())),
      _CurRemRoundData(WithoutGameEnd(report)),
      _Rounds(game.Rounds()),
      _Seed(game.Seed()),
      _CurrentPlayerId(game.CurrentPlayerId()),
      _StartingPlayerId(game.StartingPlayerId()),
      _PrevPlayerId(game.PrevPlayerId()),
      _TurnCount(game.TurnCount()),
      _RoundFinished(game.RoundFinished()),
      _Highscore(game.HighScore()),
      _SpadesBroken(game.SpadesBroken()),
      _Uuid(game.Uuid()),
      _GameMode(game.GameMode()),
      _GamePhase(game.GamePhase()),
      _SandbagPenalty(game.SandbagPenalty()),
      _OnlineDisconnect(game.OnlineDisconnect()),
      _MercyRule(game.MercyRule()),
      _WinScore(game.WinScore()),
      _NilPoints(game.NilPoints()),
      _SandBagPoints(game.SandBagPoints()),
      _TimeAtSerialization(now.ToBinary()),
      _Version(CurrentVersion) {
    // Valid looks for seat n at index n - 1, so the players must be saved in seat order.
    for (const Player& player : game.Players())
        _Players.push_back(Save(player));
}

// Narrower than Valid: Restore would still accept a game that was won or lost.
bool SerializedGame::CanResume() const {
    return Valid() && _GamePhase != EGamePhase::None && _GamePhase != EGamePhase::GameWon &&
           _GamePhase != EGamePhase::GameLost;
}

RestoredGame SerializedGame::Restore(const TrickEnded& trickEnded) const {
    if (!Valid())
        throw Error("The saved game is not valid.");

    GameState game({_GameMode, _MercyRule, _SandbagPenalty, _Highscore, _WinScore, _NilPoints, _SandBagPoints}, _Uuid);
    game._GamePhase = EGamePhase::Play;
    game._OnlineDisconnect = _OnlineDisconnect;
    game._Team1 = Load(_Team1);
    game._Team2 = Load(_Team2);
    // The players go in after the teams. A freshly loaded team has none of their data, so
    // assigning it later would overwrite them.
    for (const SerializedPlayer& player : _Players)
        game.EditPlayer(player._ID) = Load(player);
    game._Rounds = _Rounds;
    // The deck gets its seed but no cards, since those are in the hands, the trick and the
    // discards.
    game._Deck = Deck::CreateEmpty(_Seed);
    game._DiscardedCards = CardPile(_DiscardedCards);
    game._DiscardedSet = CardSet::Of(_DiscardedCards);
    // Valid allows at most HandSize - 1 entries, so they fit the list.
    game._TrickWinHistory = FixedList<int, HandSize>(_TrickWinHistory);
    game._CurrentTrick = Load(_CurrentTrick);
    game._CurrentPlayerId = _CurrentPlayerId;
    game._PrevPlayerId = _PrevPlayerId;
    game._StartingPlayerId = _StartingPlayerId;
    game._TurnCount = _TurnCount;
    game._RoundFinished = _RoundFinished;
    game._SpadesBroken = _SpadesBroken;

    RemoteRoundData report = WithoutGameEnd(_CurRemRoundData);
    // If cards remain in hand, this clears the trick and the next condition is false. After the
    // round's last trick it leaves the trick complete, and the next block removes it. A round
    // saved as finished skips this step, so it is not ended twice.
    if (game.CurrentTrick().IsComplete() && !game.RoundFinished())
        FinishCompleteTrick(game, report, trickEnded);
    // A round's last trick is never part of the history; it only leaves the table.
    if (game.CurrentTrick().IsComplete()) {
        // The winner is read from the trick, so this must come before the trick is cleared.
        game.GiveTurnTo(game.CurrentTrick().Winner());
        game.ClearTrick();
    }
    // Comes last, because the legal cards depend on the table and on whose turn it is.
    game.GetPossibleMoves();
    return {std::move(game), std::move(report)};
}

} // namespace spades
