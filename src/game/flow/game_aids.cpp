// The hint of the rule-based bots, and the magic wand.

#include "app/records/tamsel.h"
#include "engine/worker.h"
#include "game/bots/rule_based_play.h"
#include "game/flow/game_store.h"
#include "table/audio/audio_manager.h"

namespace spades {
namespace {

constexpr float kWandReveal = 2;

} // namespace

Routine Game::ShowHint() {
    const Worker thinker(
        [table = GameState(*this), random = NewBotRandom()]() mutable { return ChooseRuleBasedHint(table, random); });
    const BotChoice choice = co_await thinker.Result();
    PlaySound(Sfx::AnyHint);
    Dispatcher::Dispatch(ShowHintCardEvent{TakeCard(*this, HumanSeat, choice)});
}

void Game::UsePowerUp(EPowerUp powerUp, float delay) {
    if (powerUp == EPowerUp::MagicWand)
        _MagicWandHandle.StartIfIdle(UseMagicWand(delay));
}

Routine Game::UseMagicWand(float delay) {
    Dispatcher::Dispatch(PauseGameEvent{true});
    SetGamePhase(EGamePhase::MagicWand);
    SetMagicWandInUse(true);
    if (delay > 0)
        co_await Wait(delay);
    if (!Tamsel::UsedMagicWand().Value()) {
        co_await _Store.Screens().ShowWandInfo();
        Tamsel::SetAndSave(Tamsel::UsedMagicWand());
    }
    Dispatcher::Dispatch(MagicWandUsedEvent{});
    co_await Wait(kWandReveal);
    SetGamePhase(EGamePhase::Play);
    // The player may have opened the menu, or another screen that stops the game, while the cards were shown.
    _Store.Screens().ResumeGame();
}

} // namespace spades
