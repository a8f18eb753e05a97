import QtQuick
import Engine

// A picker's cell that is a piece of table. Its frame is wide enough to cover the felt's square corners.
PickerCell {
    id: cell

    property alias felt: cloth.source

    frameWidth: 10
    priceMargin: 24

    Sprite { id: cloth; anchors { fill: parent; margins: 9 } mode: "Crop" }
}
