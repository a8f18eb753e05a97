import QtQuick
import Engine

// An avatar that has just been won or bought.
Item {
    width: 160
    height: 160

    Sprite {
        objectName: "Image"
        anchors.fill: parent
    }
}
