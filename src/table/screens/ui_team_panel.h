#pragma once

#include "engine/component.h"
#include "game/rules/game_state.h"

namespace spades {

// One team's corner of the table: its tricks over its bid, its points in this round and its bags. While there are no
// figures to show, a caption stands in their place.
class UITeamPanel : public Component {
public:
    // Both panels are brought up to date together, which is what `updateScores` does.
    UITeamPanel(int teamID, std::function<void()> updateScores);

    // As before a deal: at rest, with the name and no bags.
    void Reset();
    // Empties the figures, and shows the team's name in their place.
    void ShowName();
    void ShowWaiting();
    void Clear();

    void ShowFigures(const GameState& game);
    // Only in a game with the sandbag penalty.
    void ShowBags(const GameState& game);

    // Only this team's seats set off an animation.
    void OnTrickCollected(const GameState& game, int winner);
    void OnNilSuccess(const GameState& game, const std::vector<int>& seats);

    // Tells the game store where this team's tricks fly to.
    void ReportPosition() const;

private:
    const Team& TeamIn(const GameState& game) const { return _TeamID == 1 ? game.Team1() : game.Team2(); }
    int LastRoundScore(const GameState& game) const;
    // The team's name above the caption, unless the caption is the name.
    void ShowHeading(bool shown) const;
    Routine UpdateScoreDelayed(const char* clip, const char* sound);

    const int _TeamID;
    const std::function<void()> _UpdateScores;
    ClipPlayer _Anim = Self();
    Label _ScoreTxt = Part("Points");
    Label _BidsTxt = Part("Bids");
    Label _MsgTxt = Part("Message");
    Node _Sandbag = Part("Sandbag");
    Label _SandbagTxt = Part("Sandbag/Value");
    RoutineSlot _BidAnimHandle;
};

} // namespace spades
