import QtQuick
import Engine
import Kit

// One playing card. Its pictures bring their own shadow.
Touch {
    id: card

    // Degrees about its vertical axis: 0 shows the face and 180 the back.
    property real turn: 0
    // The share of the light that falls on the face. Half the light is far paler than half the pixel value, so a greyed
    // card can still be read.
    property color faceColor: "white"
    // Whether the turn is below 90 degrees, written by the card only as it passes there, so that the two faces'
    // visibility is not worked out again at every step of a turn.
    property bool faceUp: true

    width: TableLayout.card.width
    height: TableLayout.card.height
    interactable: false

    Item {
        anchors.fill: parent
        transform: Scale { origin.x: card.width / 2; xScale: Math.abs(Math.cos(card.turn * Math.PI / 180)) }

        Sprite {
            objectName: "Front"
            anchors.fill: parent
            visible: card.faceUp
            tint: Qt.rgba(Math.sqrt(card.faceColor.r), Math.sqrt(card.faceColor.g), Math.sqrt(card.faceColor.b), 1)
        }
        Sprite { objectName: "Back"; anchors.fill: parent; visible: !card.faceUp }
    }
    Sprite {
        objectName: "Glow"
        anchors { fill: parent; margins: -18 }
        source: "game/table/card-glow"
        opacity: 0
        visible: opacity > 0

        Clip {
            name: "Ani_Hint"
            Track { property: "opacity"; times: [0, 0.2, 0.55, 0.9, 1.25, 1.6, 2.4, 2.9]; values: [0, 1, 0.4, 1, 0.4, 1, 1, 0]; ease: "InOutSine" }
        }
        Clip {
            name: "Ani_Idle"
            Track { property: "opacity"; times: [0]; values: [0] }
        }
    }
}
