/*
 * Runs one scripted message from start to end as a routine: it notes whose turn it is, waits,
 * shows the text without a time limit, and stops the whole onboarding channel once the turn or the
 * time is over.
 */
#include "ui/onboarding/tutorial_message.h"

#include "game/flow/game_store.h"
#include "ui/onboarding/ui_tooltip_manager.h"

namespace spades {
namespace {

constexpr double kBeforeMessage = 1;

// Nobody, outside the play of the cards.
std::optional<int> SeatToPlay() {
    const Game* game = GameStore::RunningGame();
    return game && game->GamePhase() == EGamePhase::Play ? std::optional(game->CurrentPlayerId()) : std::nullopt;
}

} // namespace

Routine ShowTutorialMessage(OnboardingPlay play) {
    // Read before the wait, so a turn that passes during it also ends the message. Without a seat
    // the condition below holds at once.
    const std::optional<int> seat = SeatToPlay();
    co_await Wait(kBeforeMessage);
    if (play.MessageKey != Text::None)
        UITooltipManager::Instance().ShowTooltip(TooltipChannels::Onboarding, play.MessageKey,
                                                 TooltipRequest::Unlimited);
    // Counted from after the opening wait: an AutoHideTime of 3 ends about 4 seconds after the
    // start.
    const double hideAt = Time().Now() + play.AutoHideTime;
    co_await WaitUntil(
        [&] { return !seat || SeatToPlay() != seat || (play.AutoHideMessage && Time().Now() >= hideAt); });
    UITooltipManager::Instance().StopAll(TooltipChannels::Onboarding);
}

} // namespace spades
