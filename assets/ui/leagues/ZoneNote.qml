import QtQuick
import Engine
import Kit

// Says how many move up, or down, at the end of the week.
Plate {
    id: note

    property bool promoting
    readonly property color hue: promoting ? Look.green : Look.coral

    height: 72
    radius: height / 2
    color: Qt.alpha(hue, 0.14)

    Trend {
        x: message.x + (message.width - message.contentWidth) / 2 - width - 8
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        direction: note.promoting ? 1 : -1
    }
    Label {
        id: message
        objectName: "Message"
        anchors { fill: parent; leftMargin: 64; rightMargin: 18 }
        size: Look.smallType
        color: note.hue
        wrapMode: Text.NoWrap
    }
}
