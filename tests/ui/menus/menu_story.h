/*
 * Gives menu tests a shared fixture: SitDown brings the game to the player's turn, and the other
 * helpers open, close and unfold screens and let the animations pass.
 */
#pragma once

#include "app/records/tamsel.h"
#include "driver/table_steps.h"
#include "platform/device.h"
#include "support/app_test.h"

namespace spades {

// A story that starts at the table and goes through its menus.
class MenuStory : public AppTest {
protected:
    void SitDown() {
        TableSteps::SitDown(*this);
        TableSteps::TakeSuggestedBid(*this);
        TableSteps::WaitForTurn(*this);
    }

    void TapToOpen(std::string_view control, ScreenID screen) {
        Tap(control);
        WaitForScreen(screen);
    }

    // Waits a fixed second rather than for a screen, since what lies beneath differs from caller
    // to caller.
    void Close(ScreenID screen) {
        Tap(screen.ToString() + "/Close");
        Advance(1);
    }

    void Unfold(const std::string& section) {
        Tap(section + "/Header");
        Advance(0.3);
    }

    static bool Paused() { return GameStore::Instance()->GamePaused(); }
    static const std::vector<std::string>& OpenedUrls() { return World::Get<Device>().OpenedUrls(); }
};

} // namespace spades
