import QtQuick
import Engine
import Kit

// A cell of a picker. Its children draw `picture`; over them come the frame, the price and the check mark.
Touch {
    id: cell

    property string picture
    property bool selected
    property bool unlocked
    // Shown while it is locked, unless empty.
    property string price
    // One of the icons, in place of the diamond before the price.
    property string priceIcon
    // From the lower edge to the price.
    property real priceMargin: 20
    property real frameWidth: 5
    default property alias content: art.data

    sound: "ButtonNormal"

    Plate { anchors.fill: parent; radius: Look.radius; color: Look.row }
    Item { id: art; anchors.fill: parent }
    Plate {
        anchors.fill: parent
        radius: Look.radius
        color: cell.pressed ? "#26ffffff" : "transparent"
        borderWidth: cell.selected ? Math.max(8, cell.frameWidth) : cell.frameWidth
        borderColor: cell.selected ? Look.gold : cell.unlocked ? "#6f8ac4" : Look.row
    }
    Plate {
        objectName: "Price"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: cell.priceMargin }
        width: amount.width + 32
        height: amount.height + 6
        visible: !cell.unlocked && !cell.selected && cell.price !== ""
        radius: height / 2
        color: cell.priceIcon ? Look.kinds.go.bottom : Look.night
        borderWidth: 2
        borderColor: "#40ffffff"

        Amount {
            id: amount
            x: 12
            y: 3
            size: cell.width > 240 ? Look.bodyType : Look.smallType
            picture: cell.priceIcon ? "ui/icons/" + cell.priceIcon : "ui/pictures/diamond"
            text: cell.price
        }
    }
    Plate {
        objectName: "Check"
        anchors { right: parent.right; bottom: parent.bottom; margins: cell.priceMargin }
        width: cell.width > 240 ? 76 : 58
        height: width
        visible: cell.selected
        radius: width / 2
        color: Look.kinds.go.top
        bottomColor: Look.kinds.go.bottom
        borderWidth: 4
        borderColor: Look.cream

        Icon { anchors.centerIn: parent; width: parent.width * 0.62; name: "check" }
    }
    Item { objectName: "CoinPoint"; anchors.centerIn: parent }
}
