import QtQuick
import Engine
import Kit

// Paper and suits that flutter down across the item, once, when it becomes active.
Item {
    id: shower

    property real seconds: 4
    property real age
    readonly property var colors: [Look.gold, Look.coral, Look.ice, Look.cream, Look.green]
    readonly property var suits: ["spade", "heart", "club", "diamond-suit"]

    Repeater {
        model: 72

        Item {
            id: piece

            // Multiples of irrational numbers scatter the pieces evenly, and alike in every run.
            readonly property real lane: index * 0.618034 % 1
            readonly property real lag: index * 0.754878 % 1
            readonly property real pace: 0.8 + 0.5 * (index * 0.569840 % 1)
            // In heights of the shower. It stands still beyond the edges, where a piece then costs next to nothing.
            readonly property real fallen: Math.max(0, Math.min(1.1, 2 * shower.age * pace - 1.2 * lag))
            readonly property real swing: fallen * 7 + phase
            readonly property real phase: index + 8.4 * lag
            readonly property real laneX: lane * shower.width
            readonly property real spin: index % 2 ? 40 : -40
            readonly property color color: shower.colors[index % shower.colors.length]
            readonly property bool isSuit: index % 3 === 0

            x: laneX + 40 * Math.sin(swing)
            y: shower.height * fallen - 60
            rotation: swing * spin

            Icon { anchors.centerIn: parent; visible: piece.isSuit; width: 56; name: shower.suits[index % 4]; tint: piece.color }
            Rectangle {
                anchors.centerIn: parent
                visible: !piece.isSuit
                width: 36
                height: piece.isSuit ? 0 : 4 + 16 * Math.abs(Math.cos(piece.swing * 1.5))
                color: piece.color
                antialiasing: true
            }
        }
    }
    Clip {
        name: "Fall"
        autoPlay: true
        Track { property: "age"; times: [0, shower.seconds]; values: [0, 1]; ease: "Linear" }
    }
}
