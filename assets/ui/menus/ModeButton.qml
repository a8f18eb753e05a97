import QtQuick
import Engine
import Kit

// Starts a game in one mode: its emblem, its name and what it is for.
ButtonFace {
    id: button

    property alias icon: emblem.name
    property alias nameKey: name.textKey
    property alias messageKey: message.textKey
    // Kept free at the end, for the arrow or for what replaces it.
    property real endRoom: 90
    property alias showsArrow: arrow.visible

    width: parent.width
    height: 200

    Plate {
        x: 28
        anchors.verticalCenter: parent.verticalCenter
        width: 136
        height: 136
        radius: 68
        color: button.colors.edge

        Icon { id: emblem; anchors.centerIn: parent; width: 88 }
    }
    Label {
        id: name
        x: 192
        y: 20
        width: parent.width - x - button.endRoom - Look.gap
        height: 84
        size: Look.titleType
        align: "start"
        color: button.colors.text
    }
    Label { id: message; x: name.x; y: 100; width: name.width; height: 70; size: 38; align: "start"; color: name.color }
    Icon { id: arrow; x: parent.width - 100; anchors.verticalCenter: parent.verticalCenter; name: "play"; tint: name.color }
}
