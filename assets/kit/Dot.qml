import QtQuick
import Engine
import Kit

// The mark on the top right corner of a button that has something new, with an optional count.
Plate {
    property alias text: count.text

    x: parent.width - width + 8
    y: -8
    width: 48
    height: width
    radius: width / 2
    color: Look.kinds.danger.top
    borderWidth: 4
    borderColor: Look.cream

    Label {
        id: count
        objectName: "Count"
        anchors.fill: parent
        size: 28
    }
}
