import QtQuick
import Engine
import Kit

// A picture, by default the diamond, and a number, as wide as they need. The label is the part "Value".
Item {
    id: amount

    property alias picture: mark.source
    property alias text: value.text
    property alias color: value.color
    property int size: Look.bodyType

    width: value.x + value.width
    height: size * 1.4

    Sprite {
        id: mark
        objectName: "Picture"
        width: amount.height
        height: width
        source: "ui/pictures/diamond"
    }
    Label {
        id: value
        objectName: "Value"
        x: mark.width + amount.size / 5
        anchors.verticalCenter: parent.verticalCenter
        size: amount.size
        fontSizeMode: Text.FixedSize
        wrapMode: Text.NoWrap
    }
}
