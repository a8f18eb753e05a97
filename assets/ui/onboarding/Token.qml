import QtQuick
import Engine
import Kit

// A number on a disc.
Plate {
    id: token

    property alias text: number.text
    property bool golden

    width: 84
    height: width
    radius: width / 2
    color: golden ? Look.kinds.gold.top : Look.cream
    bottomColor: golden ? Look.kinds.gold.bottom : Look.cream
    borderWidth: Look.edge
    borderColor: Look.night

    Label { id: number; anchors.fill: parent; size: token.width * 0.62; color: Look.ink }
}
