import QtQuick
import Engine

// A wand on its way to the balance.
Item {
    width: 160
    height: 160

    Sprite {
        objectName: "Image"
        anchors.fill: parent
        source: "ui/pictures/wand"
    }
}
