import QtQuick
import Engine
import Kit

// One playing card. Its pictures bring their own shadow.
Touch {
    id: card

    // Degrees about its vertical axis: 0 shows the face and 180 the back.
    property real turn: 0
    // Greys the face, for a card that may not be played now.
    property bool greyed
    // The face's tint then: half the light, which is far paler than half the pixel value, so a greyed card can still be
    // read. Worked out once, rather than each time a card is greyed or whitened.
    readonly property color greyedTint: Qt.rgba(Math.SQRT1_2, Math.SQRT1_2, Math.SQRT1_2, 1)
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
            tint: card.greyed ? card.greyedTint : "white"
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
