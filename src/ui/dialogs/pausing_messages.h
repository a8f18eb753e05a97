#pragma once

// The notices that are opened from the table. Each pauses the game, and leaves it as it found it.
namespace spades::UIMessageHelper {

void ShowLeaguesUnavailableMode();
void ShowLeaguesNotAvailable(int layer);
void ShowNotEnoughLvlTiers(int layer);
// Beside any other message.
void ShowSavingFailed();

} // namespace spades::UIMessageHelper
