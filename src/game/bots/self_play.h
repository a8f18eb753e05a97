#pragma once

#include "base/seeded_random.h"
#include "game/bots/bot_tree.h"

#include <deque>

namespace spades {

// Bots in all four seats, playing on the bare rules without any waiting. The seed tables are found this way, and
// changes to the bots are measured with it.
class SelfPlay {
public:
    // Rule-based bots.
    SelfPlay() = default;
    // Behaviour-tree bots.
    explicit SelfPlay(const BehaviourGraph& graph);

    // From the shuffle to the score.
    const Round& PlayRound(GameState& game, int firstSeat, int seed, bool sortHighFirst);

    // The steps of a round after its deal: the four bids, the current seat's card, and whatever follows a card.
    static void PlaceBids(GameState& game);
    Card ChooseCard(const GameState& game);
    static void SettleTrick(GameState& game);

    // Everything the bots have reported so far.
    const std::vector<std::string>& Faults() const { return _Faults; }

private:
    BotChoice Ask(const GameState& game, int seat);

    std::deque<BotTree> _Trees;
    SeededRandom _Random{0};
    std::vector<std::string> _Faults;
};

} // namespace spades
