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

    // Places the pieces, and turns their paper, as the shower ages.
    Shower {
        anchors.fill: parent
        age: shower.age

        Repeater {
            model: 72

            Item {
                id: piece

                readonly property color color: shower.colors[index % shower.colors.length]
                readonly property bool isSuit: index % 3 === 0

                Icon { anchors.centerIn: parent; visible: piece.isSuit; width: 56; name: shower.suits[index % 4]; tint: piece.color }
                Rectangle {
                    objectName: "Paper"
                    anchors.centerIn: parent
                    visible: !piece.isSuit
                    width: 36
                    color: piece.color
                    antialiasing: true
                }
            }
        }
    }
    Clip {
        name: "Fall"
        autoPlay: true
        Track { property: "age"; times: [0, shower.seconds]; values: [0, 1]; ease: "Linear" }
    }
}
