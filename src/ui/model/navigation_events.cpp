/*
 * Turns plain calls into navigation events; both pops send the same event, whose Include flag
 * decides whether the named screen closes with those above it.
 */
#include "ui/model/navigation_events.h"

namespace spades {

void PushScreen(ScreenID id, int layer, std::any payload) {
    Dispatcher::Dispatch(PushScreenEvent{.ScreenID = id, .Payload = std::move(payload), .Layer = layer});
}

void PopScreen(ScreenID id) {
    Dispatcher::Dispatch(PopScreenToEvent{.ScreenID = id, .Include = true});
}

void PopScreensAbove(ScreenID id) {
    Dispatcher::Dispatch(PopScreenToEvent{.ScreenID = id, .Include = false});
}

} // namespace spades
