/*
 * Settles a finished round and judges the game from the totals. EndRound scores each team through
 * SettleRound, which updates its totals, and then stores both results as a Round. Bags carry over
 * until StartRound calls ResetBags, so LastRoundScore can still rebuild the round's terms in
 * between.
 */
#include "game/rules/game_state.h"

namespace spades {

const Round& GameState::EndRound() {
    _RoundFinished = true;
    const TeamStats team1 = SettleRound(_Team1);
    const TeamStats team2 = SettleRound(_Team2);
    // The last winner comes from the trick still on the table, so the round must end before
    // ClearTrick. Won is team 1's view and includes equal round scores.
    _Rounds.push_back({.LastTrickWinner = _CurrentTrick.Winner(),
                       .StartingPlayer = _StartingPlayerId,
                       .Won = team1.Score >= team2.Score,
                       .Num = static_cast<int>(_Rounds.size()) + 1,
                       .Team1Stats = team1,
                       .Team2Stats = team2});
    return _Rounds.back();
}

// Adds the round to the team's totals and returns the round's own figures. Bags past the limit stay until the next
// round starts, so that the result screen can show them.
TeamStats GameState::SettleRound(Team& team) {
    const TeamStats before = team.GameStats();
    // Scoring needs the bags carried into the round, so they are copied before SetStats replaces
    // them.
    const int points = team.ScoreRound(_Options, before.Bags).Total();
    team.SetStats(before.Score + points, SandbagPenalty() ? before.Bags + team.Bags() : 0);
    return {.Score = points,
            .Bags = team.Bags(),
            .P1Bids = team.Player1.Bid.Amount(),
            .P1Tricks = team.Player1.TricksWon,
            .P2Bids = team.Player2.Bid.Amount(),
            .P2Tricks = team.Player2.TricksWon};
}

RoundScore GameState::LastRoundScore(const Team& team) const {
    // Takes this round's bags off the total to recover the carried ones: with the penalty on, 7 in
    // total and 3 new means 4 carried.
    return team.ScoreRound(_Options, team.GameStats().Bags - team.Bags());
}

void GameState::ResetBags() {
    for (Team* team : {&_Team1, &_Team2}) {
        const int bags = team->GameStats().Bags;
        if (!SandbagPenalty())
            team->SetBags(0);
        else if (bags >= _Options.BagLimit())
            team->SetBags(bags - _Options.BagLimit());
    }
}

std::vector<int> GameState::UnbrokenNilSeats() const {
    std::vector<int> seats;
    for (int seat : {HumanSeat, PartnerSeat, LeftSeat, RightSeat})
        if (GetPlayer(seat).HasUnbrokenNil())
            seats.push_back(seat);
    return seats;
}

bool GameState::IsWinScoreReached() const {
    return std::max(_Team1.GameStats().Score, _Team2.GameStats().Score) >= WinScore();
}

bool GameState::IsTiedAtWinScore() const {
    return IsWinScoreReached() && _Team1.GameStats().Score == _Team2.GameStats().Score;
}

// The winning score is judged before mercy. At a target of 250, 260 to 255 is won and 260 to 260
// is undecided. Team 1 is tested first for mercy, so -200 against -300 is lost.
EGameOutcome GameState::Outcome() const {
    const int ours = _Team1.GameStats().Score;
    const int theirs = _Team2.GameStats().Score;
    if (IsWinScoreReached() && !IsTiedAtWinScore())
        return ours > theirs ? EGameOutcome::Won : EGameOutcome::Lost;
    if (MercyRule() && ours <= GameOptions::MercyLimit)
        return EGameOutcome::Lost;
    if (MercyRule() && theirs <= GameOptions::MercyLimit)
        return EGameOutcome::Won;
    return EGameOutcome::Undecided;
}

void GameState::ForceOutcome(bool won) {
    constexpr int loserScore = 100;
    _Team1.SetStats(won ? WinScore() : loserScore, 0);
    _Team2.SetStats(won ? loserScore : WinScore(), 0);
}

} // namespace spades
