#pragma once

#include "ui/navigation/aui_screen.h"

namespace spades {

// A popup that pauses the game and, however it is closed, leaves it paused or running as it found it.
class APausingPopup : public AUIPopup {
public:
    using AUIPopup::AUIPopup;

    void OnPush(const std::any& data) override;
    void OnPop() override;

private:
    bool _WasPaused = false;
};

// Whether the game is paused by something that a screen opened now should leave paused when it closes. The wand's
// pause is not one to keep: when it ends it leaves the game to the screens that are open by then.
bool GamePausedToKeep();

} // namespace spades
