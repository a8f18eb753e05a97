import QtQuick
import Engine
import Kit

// A playing card in an illustration: "AS", "10H", or its back without a name.
Item {
    id: picture

    property string card
    // Rims it with gold.
    property bool marked
    readonly property int number: "SHCD".indexOf(card.slice(-1))
        + 4 * ["2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"].indexOf(card.slice(0, -1))

    width: 200
    height: width * 1.4

    Plate {
        anchors { fill: parent; margins: -3; topMargin: -5; bottomMargin: -1 }
        visible: picture.marked
        radius: width * 0.11
        color: Look.kinds.gold.top
        bottomColor: Look.kinds.gold.bottom
    }
    Sprite {
        anchors.fill: parent
        source: picture.card ? "themes/faces/FrontCardTheme03/" + picture.number : "themes/backs/BackCardTheme02"
    }
}
