import QtQuick
import Engine

// A weekly badge on its way to the collection.
Item {
    width: 160
    height: 160

    Sprite {
        objectName: "Image"
        anchors.fill: parent
    }
}
