#pragma once

#include <string_view>

namespace spades {

// Shows a message in the device's own plain dialog, above everything of the game, until its one button is tapped. A
// desktop has no such dialog, so the engine draws one like it.
void ShowNativeDialog(std::string_view message);

// The same for a program that has no world, as when the game cannot start: in a window of that size, which closes when
// the button is tapped or the window is closed.
void ShowNativeDialogAlone(std::string_view message, int width, int height);

} // namespace spades
