import QtQuick
import Engine

// A star on its way to the experience bar.
Item {
    width: 160
    height: 160

    Sprite {
        objectName: "Image"
        anchors.fill: parent
        source: "ui/pictures/star"
    }
}
