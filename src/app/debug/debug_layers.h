#pragma once

// The developers' tools lie above every screen and advert, and below the device's own dialogs.
namespace spades::Layers {

constexpr int DebugConsole = 9500;
constexpr int RecordInspector = 9510;

} // namespace spades::Layers
