import QtQuick
import Engine
import Kit

// The card on which a team's score is written, in the team's colour, under its faces and its name.
Plate {
    id: card

    property alias ours: faces.ours
    property alias faceSize: faces.size
    readonly property color accent: ours ? Look.ice : Look.coral
    readonly property real headroom: name.y + name.height + 8

    objectName: ours ? "Our" : "Their"
    radius: Look.radius
    color: Qt.alpha(accent, 0.2)
    bottomColor: Qt.alpha(accent, 0.06)
    borderWidth: 3
    borderColor: Qt.alpha(accent, 0.5)

    TeamFaces { id: faces; anchors.horizontalCenter: parent.horizontalCenter; y: size / 7 }
    Label {
        id: name
        x: 12
        y: faces.y + faces.height + 2
        width: parent.width - 24
        height: size * 1.3
        size: faces.size > 140 ? Look.headingType : 40
        textKey: card.ours ? "US" : "THEM"
        color: card.accent
    }
}
