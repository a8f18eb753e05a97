/*
 * Shows either a caption or one team's figures, and times new figures to the arrival of the cards.
 * OnTrickCollected starts a delayed routine in _BidAnimHandle, which ends by calling
 * _UpdateScores. The panel never calls ShowFigures itself, so new figures depend on what the owner
 * does in that callback. The slot holds one routine at a time, and Reset stops it.
 */
#include "table/screens/ui_team_panel.h"

#include "foundation/flux/dispatcher.h"
#include "foundation/localization/localization.h"
#include "game/model/game_events.h"
#include "table/audio/audio_manager.h"
#include "ui/widgets/text_effects.h"

namespace spades {
namespace {

constexpr const char* kAnimationRcvPoints = "Ani_RecievingPoints";
constexpr const char* kAnimationReachPoints = "Ani_ReachingBid";
constexpr const char* kAnimationScoreIdle = "Ani_Idle";

// The trick's cards take this long to arrive.
constexpr double kTrickFlight = 1;
constexpr double kBeforeNewFigures = 0.025;

} // namespace

UITeamPanel::UITeamPanel(int teamID, std::function<void()> updateScores)
    : _TeamID(teamID), _UpdateScores(std::move(updateScores)) {}

void UITeamPanel::Reset() {
    _BidAnimHandle.Stop();
    _Anim.Play(kAnimationScoreIdle);
    _Sandbag.Hide();
    ShowName();
}

void UITeamPanel::ShowName() {
    Clear();
    ShowHeading(false);
    SetLocalizedText(_MsgTxt, _TeamID == 1 ? Text::US : Text::THEM);
}

void UITeamPanel::ShowWaiting() {
    // ShowHeading expects an empty caption, so the old text goes first and the new one is set
    // after.
    _MsgTxt.SetText("");
    ShowHeading(true);
    SetLocalizedText(_MsgTxt, Text::WAITING);
}

void UITeamPanel::Clear() {
    for (const Label& label : {_MsgTxt, _ScoreTxt, _BidsTxt})
        label.SetText("");
    ShowHeading(true);
}

void UITeamPanel::ShowHeading(bool shown) const {
    // The caption is empty by then, so that its new size and place cost no layout of a text.
    Self().Set("headed", shown);
}

void UITeamPanel::ShowFigures(const GameState& game) {
    const Team& team = TeamIn(game);
    // By then the round's bags have been added to the game's.
    const bool scored = game.GamePhase() == EGamePhase::CloseRound;
    _MsgTxt.SetText("");
    ShowHeading(true);
    _ScoreTxt.SetText(scored ? LastRoundScore(game) : team.GetCurrentScore());
    // With 4 bags from earlier rounds and 2 in this one, it shows 6 during play. Once the round is
    // scored the game's figure already holds those 2, and adding them again would show 8.
    _SandbagTxt.SetText(team.GameStats().Bags + (scored ? 0 : team.Bags()));
    SetLocalizedText(_BidsTxt, Text::TEAM_TRICKS_BIDS, team.Tricks(), team.Bids());
    Self().Set("bidMade", team.HasMadeBid());
}

void UITeamPanel::ShowBags(const GameState& game) {
    _Sandbag.SetActive(game.SandbagPenalty());
    _SandbagTxt.SetText(TeamIn(game).Bags() + TeamIn(game).GameStats().Bags);
}

void UITeamPanel::OnTrickCollected(const GameState& game, int winner) {
    if (TeamIdOf(winner) != _TeamID)
        return;
    // If an earlier trick's routine is still running, it is left to finish and the figures are
    // refreshed at once instead.
    if (!_BidAnimHandle.StartIfIdle(UpdateScoreDelayed(kAnimationRcvPoints, nullptr)))
        _UpdateScores();
    // Replaces the routine begun just above, whose refresh is lost with it, but the new one ends
    // with the same refresh. The test for equality fires on the trick that reaches the bid: with a
    // bid of 5, on the fifth trick and not on the sixth.
    if (TeamIn(game).Tricks() == TeamIn(game).Bids())
        _BidAnimHandle.Replace(UpdateScoreDelayed(kAnimationReachPoints, Sfx::BidOrNILReached));
}

void UITeamPanel::OnNilSuccess(const GameState& game, const std::vector<int>& seats) {
    _ScoreTxt.SetText(LastRoundScore(game));
    // TeamIdOf is the projection, so the search compares the team of a seat with this one, and the
    // score is punched once however many of the team's seats are listed.
    if (std::ranges::find(seats, _TeamID, TeamIdOf) != seats.end())
        DoPunch(_ScoreTxt);
}

void UITeamPanel::ReportPosition() const {
    Dispatcher::Dispatch(SetTeamInfoPosEvent{Self().Position(), _TeamID});
}

int UITeamPanel::LastRoundScore(const GameState& game) const {
    return (_TeamID == 1 ? game.LastRound().Team1Stats : game.LastRound().Team2Stats).Score;
}

Routine UITeamPanel::UpdateScoreDelayed(const char* clip, const char* sound) {
    co_await Wait(kTrickFlight);
    _Anim.Play(kAnimationScoreIdle);
    co_await NextFrame();
    if (sound)
        PlaySound(sound);
    _Anim.Play(clip);
    co_await Wait(kBeforeNewFigures);
    _UpdateScores();
}

} // namespace spades
