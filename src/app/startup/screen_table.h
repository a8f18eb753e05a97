#pragma once

namespace spades {

// Tells the screen manager which class belongs to each screen's template.
void RegisterScreens();

} // namespace spades
