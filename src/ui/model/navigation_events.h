#pragma once

#include "foundation/flux/dispatcher.h"
#include "ui/model/screen_ids.h"

#include <any>
#include <functional>

// Nobody opens or closes a screen directly. These events travel through the app store to the screen manager.
namespace spades {

using PushedDelegate = std::function<void(AUIScreen&)>;
using PoppedDelegate = std::function<void(ScreenID)>;

struct PushScreenEvent {
    spades::ScreenID ScreenID;
    std::any Payload;
    PushedDelegate OnPush;
    // The sorting order; 0 or less keeps the template's own.
    int Layer = 0;
};

// Pops every screen above the target, and with `Include` the target too. A target that is not open pops them all.
struct PopScreenToEvent {
    spades::ScreenID ScreenID;
    bool Include = false;
    PoppedDelegate OnPop;
};

struct PopScreenEvent {
    PoppedDelegate OnPop;
};

struct OpenPanelEvent {
    spades::PanelID PanelID;
    std::any Payload;
};

struct ClosePanelEvent {
    spades::PanelID PanelID;
};

inline bool IsNavigationEvent(IFluxEvent event) {
    return event.Is<PushScreenEvent, PopScreenToEvent, PopScreenEvent, OpenPanelEvent, ClosePanelEvent>();
}

// Each of these dispatches one of the events above.
void PushScreen(ScreenID id, int layer, std::any payload = {});
// The screen and all above it.
void PopScreen(ScreenID id);
void PopScreensAbove(ScreenID id);

} // namespace spades
