import QtQuick
import Kit

// A picker's cell with an avatar on its disc, which moves up to make room for a price.
PickerCell {
    id: cell

    property alias disc: portrait.background
    property alias face: portrait.picture

    priceMargin: 6

    Avatar {
        id: portrait
        objectName: "Avatar"
        x: (parent.width - width) / 2
        y: cell.unlocked ? (parent.height - height) / 2 : 6
        width: Math.min(cell.width - 20, cell.height - (cell.unlocked ? 20 : 42))
        picture: cell.picture
    }
}
