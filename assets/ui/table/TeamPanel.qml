import QtQuick
import Engine
import Kit

// The look of UITeamPanel.
Item {
    id: panel

    property rect place
    property string nameKey
    property color accent
    property bool bidMade
    // How far the figures have come in, from 0 to 1.
    property real reveal: 1
    property real shine
    // The heading gives way while the caption is the team's name. UITeamPanel says so before it writes the caption,
    // which is then laid out once at its own size and place, not first at those of the caption before it.
    property bool headed: true

    x: place.x
    y: place.y
    width: place.width
    height: place.height

    Plate { y: 8; width: parent.width; height: parent.height; radius: face.radius; color: Look.shadow }
    Panel {
        id: face
        anchors.fill: parent
        radius: Look.radius + 4
        borderColor: Qt.tint(panel.accent, Qt.alpha(Look.gold, panel.shine))
        borderWidth: Look.edge + 6 * panel.shine
    }
    Label {
        id: name
        objectName: "Name"
        x: 22
        y: 8
        width: parent.width - 150
        height: 56
        visible: panel.headed
        size: 42
        align: "start"
        color: panel.accent
        textKey: panel.nameKey
    }
    Amount {
        objectName: "Sandbag"
        x: parent.width - width - 22
        y: 11
        size: Look.smallType
        picture: "ui/pictures/sandbag"
    }
    Rectangle { x: 20; y: 66; width: parent.width - 40; height: 2; visible: panel.headed; color: Look.line }
    Label {
        id: message
        objectName: "Message"
        anchors { fill: parent; margins: 16; topMargin: panel.headed ? 68 : 16 }
        size: panel.headed ? Look.bodyType : 76
        wrapMode: Text.NoWrap
        color: panel.headed ? Look.muted : panel.accent
    }
    Item {
        id: figures

        readonly property real column: (width - 24) / 2

        x: 16
        y: 70
        width: parent.width - 32
        height: 118
        opacity: bids.text ? Math.min(1, panel.reveal) : 0
        scale: 0.6 + 0.4 * panel.reveal

        Label {
            id: bids
            objectName: "Bids"
            width: figures.column
            height: 82
            size: 60
            wrapMode: Text.NoWrap
            color: panel.bidMade ? Look.green : Look.cream
        }
        Label { y: 78; width: figures.column; height: 38; size: 28; color: Look.muted; textKey: "TRICKS" }
        Rectangle { x: figures.column + 11; y: 16; width: 2; height: 92; color: Look.line }
        Label {
            id: points
            objectName: "Points"
            x: figures.column + 24
            width: figures.column
            height: 82
            size: 60
            wrapMode: Text.NoWrap
            color: text.startsWith("-") ? Look.coral : Look.gold
        }
        Label { x: points.x; y: 78; width: figures.column; height: 38; size: 28; color: Look.muted; textKey: "POINTS" }
    }
    Sparkles { id: sparkles; anchors.centerIn: parent; visible: false; count: 14 }

    Clip {
        name: "Ani_Idle"
        Track { target: bids; property: "scale"; times: [0]; values: [1] }
        Track { property: "shine"; times: [0]; values: [0] }
        Track { target: sparkles; property: "visible"; times: [0]; values: [false] }
    }
    Clip {
        name: "Ani_RecievingPoints"
        Track { target: bids; property: "scale"; times: [0, 0.1, 0.35]; values: [1, 1.3, 1] }
    }
    Clip {
        name: "Ani_ReachingBid"
        Track { target: bids; property: "scale"; times: [0, 0.14, 0.5]; values: [1, 1.5, 1] }
        Track { property: "shine"; times: [0, 0.12, 0.6, 0.95]; values: [0, 1, 1, 0] }
        Track { target: sparkles; property: "visible"; times: [0, 0.95]; values: [true, false] }
    }
}
