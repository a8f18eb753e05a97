import QtQuick
import Kit

// One button of the row at the bottom of the table, with its part "Dot".
ButtonFace {
    id: button

    property alias icon: mark.name
    property alias textKey: caption.textKey

    width: parent.buttonWidth
    height: parent.height
    radius: Look.radius - 4
    kind: "plain"

    Icon { id: mark; anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 62; tint: button.colors.text }
    Label {
        id: caption
        x: 3
        y: 72
        width: parent.width - 6
        height: 34
        size: 26
        minimumPixelSize: 15
        wrapMode: Text.NoWrap
        color: button.colors.text
    }
    Dot { objectName: "Dot"; x: parent.width - width + 2; y: -10; width: 40; visible: false }
}
