import QtQuick

// The root of every screen's template.
Item {
    // Whether it is put aside when popped, to be used again.
    property bool keepCached
    // The closing from which it is put aside. A screen first shown before the first card may be made again once, so
    // that it holds nothing beside the table there, where the memory the game takes is at its highest.
    property int keepCachedFrom: 1
    // How long it takes to open or close, in seconds.
    property real popDelay: 0.5
    // For a push that names no layer.
    property int sortingOrder
    // Set while this screen's dimming stands in for another's: the table stays dimmed at full whatever the clips do,
    // and only what stands on it fades.
    property bool dimHeld

    anchors.fill: parent
}
