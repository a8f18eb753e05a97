/*
 * Shows both teams' last round in two steps that share the figures in _Columns. CalculatePoints
 * takes the figures and sets the sheet to its state before the round; AnimateScoring then counts
 * up the round's terms, and after them the totals. CalculatePoints has to come first, as the
 * animation reads its figures, rows and bag limit.
 */
#include "table/screens/results/ui_score_sheet.h"

#include "base/text.h"
#include "game/rules/game_state.h"
#include "table/audio/audio_manager.h"
#include "table/seats/seat_portrait.h"
#include "ui/widgets/text_effects.h"

namespace spades {
namespace {

constexpr float kOpeningPause = 0.5f;

// A term of zero is left alone, as CalculatePoints has already set its text to 0. A gain counts up
// with a plus sign, a loss runs down to its negative number.
void CountPoints(const Label& text, int points, float seconds) {
    if (points != 0)
        AnimateIntText(text, 0, points, points > 0 ? "+" : "", "", seconds);
}

} // namespace

RoundFigures::RoundFigures(const GameState& game, const Team& team, const TeamStats& round) {
    const RoundScore score = game.LastRoundScore(team);
    RoundPoints = score.Contract + score.Overtricks;
    NilPoints = score.NilBonus + score.NilPenalty;
    Bags = team.GameStats().Bags;
    // A bag count that fell in the round would come out negative: 2 bags now after a round of 4
    // gives -2, which is raised to 0.
    PrevBags = std::max(0, Bags - round.Bags);
    BagsPenalty = score.BagPenalty;
    TotalPoints = team.GameStats().Score;
    // Worked back from the new total: 250 after a round of 62 stood at 188.
    PrevTotalPoints = TotalPoints - round.Score;
}

void UIScoreSheet::CalculatePoints(const GameState& game, Rows rows) {
    _Rows = rows;
    _MaxBags = game.Options().BagLimit();
    _Columns[0].Figures = {game, game.Team1(), game.LastRound().Team1Stats};
    _Columns[1].Figures = {game, game.Team2(), game.LastRound().Team2Stats};

    SeatPortrait::ShowAll(Self());
    Self().Set("showsPoints", rows != Rows::TotalOnly);
    Self().Set("showsBags", rows == Rows::PointsAndBags);
    for (const Column& column : _Columns) {
        for (const Label& text : {column.RoundPointsTxt, column.NilPointsTxt, column.BagsPenaltyTxt})
            text.SetText(0);
        column.BagsTxt.SetText(Format("{0}/{1}", column.Figures.PrevBags, _MaxBags));
        column.TotalPointsTxt.SetText(column.Figures.PrevTotalPoints);
    }
}

Routine UIScoreSheet::AnimateScoring() {
    co_await Wait(kOpeningPause);
    const float seconds = PlaySound(Sfx::NumbersIncreasing);
    for (const Column& column : _Columns)
        CountRound(column, seconds);
    // The terms take one length of the sound to count; the second length leaves them standing
    // before the totals move.
    co_await Wait(2 * seconds);

    for (const Column& column : _Columns)
        AnimateIntText(column.TotalPointsTxt, column.Figures.PrevTotalPoints, column.Figures.TotalPoints, "", "",
                       seconds);
    co_await Wait(PlaySound(Sfx::NumbersIncreasing));
}

void UIScoreSheet::CountRound(const Column& column, float seconds) const {
    CountPoints(column.RoundPointsTxt, column.Figures.RoundPoints, seconds);
    CountPoints(column.NilPointsTxt, column.Figures.NilPoints, seconds);
    if (_Rows != Rows::PointsAndBags)
        return;
    AnimateIntText(column.BagsTxt, 0, column.Figures.Bags, "", Format("/{0}", _MaxBags), seconds);
    CountPoints(column.BagsPenaltyTxt, column.Figures.BagsPenalty, seconds);
}

} // namespace spades
