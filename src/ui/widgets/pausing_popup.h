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

} // namespace spades
