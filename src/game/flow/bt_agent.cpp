/*
 * Steps a seat's behaviour tree once per frame until it yields a card, then shows that card as a
 * hint or plays it through PlayBotCard.
 */
#include "game/flow/bt_agent.h"

#include "engine/world.h"
#include "foundation/flux/dispatcher.h"
#include "game/flow/bot_manners.h"
#include "game/model/game_events.h"

namespace spades {

void BTAgent::RunTree(const GameState& game, bool isHint) {
    if (game.GamePhase() != EGamePhase::Play)
        return ReportBotFault(game, _BT.PlayerID(), "Game already finished but tried to run BTAgent");
    // Restart comes before the new run, because Run reads the seat and the hint flag back from the
    // tree.
    _BT.Restart(isHint ? HintResponseTime() : PlayResponseTime(game, _BT.PlayerID()), isHint);
    _Run.Replace(Run(game));
}

Routine BTAgent::Run(const GameState& game) {
    const int seat = _BT.PlayerID();
    SeededRandom random = NewBotRandom();
    std::optional<BotChoice> choice;
    while (!choice) {
        co_await NextFrame();
        // A hint is of no use out of turn, or once the player has chosen without it.
        if (game.CurrentPlayerId() != seat || game.CurrentTrick().HasPlayed(seat))
            co_return;
        // An empty result means the tree is still busy, and the loop gives it another frame.
        choice = _BT.Step(Time().Delta(), game, random);
    }
    const Card card = TakeCard(game, seat, *choice);
    if (_BT.IsHint())
        Dispatcher::Dispatch(ShowHintCardEvent{card});
    else
        co_await PlayBotCard(game, seat, card);
}

} // namespace spades
