#pragma once

#include "engine/behaviour/behaviour_tree.h"
#include "game/bots/bot_choice.h"

namespace spades {

// One seat's behaviour tree, with the card game's conditions and actions as its leaves. It only decides: the owner
// steps it, reports the faults of the choice it returns, and plays or shows the card.
class BotTree {
public:
    // The data asset, in the bundle "game", that holds the graph all four seats use.
    static constexpr std::string_view AssetName = "BotTree";

    static constexpr std::string_view PLAYER_ID = "PlayerID";
    static constexpr std::string_view WAIT_TIME = "WaitTime";
    static constexpr std::string_view IS_HINT = "IsHint";

    BotTree(const BehaviourGraph& graph, int playerID);
    BotTree(const BotTree&) = delete;
    BotTree& operator=(const BotTree&) = delete;

    // Begins a run that thinks for that many seconds, in place of any run in progress.
    void Restart(float waitTime, bool isHint);
    bool IsRunning() const { return _Tree.IsRunning(); }

    int PlayerID() const { return _Tree.Variables().Get<int>(PLAYER_ID); }
    float WaitTime() const { return _Tree.Variables().Get<float>(WAIT_TIME); }
    bool IsHint() const { return _Tree.Variables().Get<bool>(IS_HINT); }

    // Lets time pass, and returns the choice once, in the step that ends the run. Should every branch fail, that is a
    // fault and a legal card stands in, so that the game never stalls.
    std::optional<BotChoice> Step(float seconds, const GameState& game, SeededRandom& random);

private:
    BehaviourLeaves MakeLeaves();

    // What the leaves work on; set for the length of one Step.
    const GameState* _Game = nullptr;
    SeededRandom* _Random = nullptr;
    BotChoice _Choice;

    BehaviourTree _Tree;
};

} // namespace spades
