#pragma once

namespace spades {

// Opens the last screen on the way out of a finished game: the leagues when there is a climb to show, else the menu.
void LeaveFinishedGame();

} // namespace spades
