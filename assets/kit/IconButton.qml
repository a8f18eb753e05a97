import QtQuick
import Kit

// A round button with an icon.
ButtonFace {
    id: button

    property alias icon: mark.name

    kind: "plain"
    width: Look.touch
    height: width + depth
    radius: width / 2

    Icon {
        id: mark
        objectName: "Icon"
        anchors.centerIn: parent
        width: button.width * 0.56
        tint: button.colors.text
    }
}
