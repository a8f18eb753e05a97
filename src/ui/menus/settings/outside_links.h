#pragma once

#include <string_view>

// The ways from the game to its makers. Each hands an address to the device's browser or mail program.
namespace spades::OutsideLinks {

// Both in the player's language.
void OpenPrivacyPolicy();
void OpenTermsOfUse();
void OpenStorePage();

// An e-mail that describes the device, with room above for the player's words.
void WriteToSupport();
void SendFeedback(std::string_view text);

} // namespace spades::OutsideLinks
