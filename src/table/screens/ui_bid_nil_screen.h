#pragma once

#include "app/model/screen_payloads.h"
#include "ui/navigation/aui_screen.h"

namespace spades {

// Explains the first nil that the player meets, and pauses the game meanwhile. Opened from the bid picker for the
// player's own nil, it also asks whether to go through with it.
class UIBidNilScreen : public AUIPopup {
public:
    UIBidNilScreen();

    void OnPop() override;

private:
    void Fill(const std::any& data) override;
    void Accept();

    Button _Reject = Bind("Cancel", &UIBidNilScreen::OnClose);
    NilScreenData _ScreenData;
};

// A nil popup without an explanation, sounds or a pause. It has no screen id, and nothing opens it at present.
class UINilScreen : public AUIScreen {
public:
    void OnPush(const std::any& data) override;
    void OnPop() override;
};

} // namespace spades
