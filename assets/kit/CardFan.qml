import QtQuick
import Kit

// Cards fanned as in a hand, for an illustration. The item is the place of the middle one.
Item {
    id: fan

    property var cards: []
    // Those that are raised and rimmed with gold.
    property var marked: []
    // Degrees from one card to the next, around a point that many card heights below their tops.
    property real step: 9
    property real reach: 2.2

    width: 200
    height: width * 1.4

    Repeater {
        model: fan.cards

        Item {
            width: fan.width
            height: fan.height * fan.reach
            transformOrigin: Item.Bottom
            rotation: (index - (fan.cards.length - 1) / 2) * fan.step

            CardPicture {
                y: marked ? -fan.height * 0.16 : 0
                width: fan.width
                card: modelData
                marked: fan.marked.includes(modelData)
            }
        }
    }
}
