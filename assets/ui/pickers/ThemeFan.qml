import QtQuick
import Engine

// A few cards of a set of faces, fanned. The item is the place of the middle one.
Item {
    id: fan

    // Any one face of the set; the others lie beside it, under their cards' numbers.
    property string face
    property var cards: [35, 42, 45, 48]
    property real step: 11

    height: width * 1.4

    Repeater {
        model: fan.face ? fan.cards : []

        Item {
            width: fan.width
            height: fan.height * 1.9
            transformOrigin: Item.Bottom
            rotation: (index - (fan.cards.length - 1) / 2) * fan.step

            Sprite { width: fan.width; height: fan.height; source: fan.face.replace(/\d+$/, modelData) }
        }
    }
}
