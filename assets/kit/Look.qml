pragma Singleton
import QtQuick

// Every colour, radius, spacing and type size of the game, in canvas units.
QtObject {
    readonly property color night: "#0b1426"
    readonly property color panel: "#14213d"
    readonly property color panelLight: "#1d2f55"
    readonly property color row: "#263b68"
    readonly property color line: "#3a5188"
    readonly property color felt: "#146b45"
    readonly property color dim: "#c2050a14"
    readonly property color shadow: "#73000000"

    readonly property color cream: "#fff6e0"
    readonly property color muted: "#b7c4e0"
    readonly property color ink: "#1c2030"
    readonly property color gold: "#e9c46a"
    readonly property color green: "#4fd683"
    readonly property color coral: "#ff8a82"
    readonly property color ice: "#8fdcff"

    // The kinds of button: the face's top and bottom, the edge beneath it, and what is written on it.
    readonly property var kinds: ({
        go: { top: "#1f944b", bottom: "#14703a", edge: "#0b4a25", text: "#fffdf5" },
        gold: { top: "#f7dc8f", bottom: "#dfb04a", edge: "#96701f", text: "#1c2030" },
        danger: { top: "#d9504a", bottom: "#b13430", edge: "#741f1c", text: "#fffdf5" },
        plain: { top: "#3b5796", bottom: "#2b4277", edge: "#17264a", text: "#fff6e0" },
        off: { top: "#4d566b", bottom: "#414a5e", edge: "#2a3040", text: "#c9cfdc" }
    })

    readonly property int hugeType: 96
    readonly property int titleType: 62
    readonly property int headingType: 52
    readonly property int bodyType: 44
    readonly property int smallType: 36

    readonly property int panelRadius: 48
    readonly property int radius: 28
    readonly property int edge: 4
    readonly property int gap: 24
    readonly property int padding: 48
    // The least size of anything that takes a tap.
    readonly property int touch: 110
    // The strip at the bottom of the screen that is kept free for the banner.
    readonly property int banner: 150
}
