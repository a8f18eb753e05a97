#pragma once

#include <string_view>

namespace spades {

// Shows a message in the device's own plain dialog, above everything of the game, until its one button is tapped. A
// desktop has no such dialog, so the engine draws one like it.
void ShowNativeDialog(std::string_view message);

} // namespace spades
