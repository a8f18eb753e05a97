import QtQuick
import Engine
import Kit

Touch {
    id: choice

    property bool checked
    property alias text: caption.text
    property alias textKey: caption.textKey
    property alias size: caption.size

    width: 210
    height: Look.touch
    sound: "ButtonNormal"

    Plate {
        anchors { fill: parent; topMargin: 8; bottomMargin: 8 }
        radius: Look.radius
        color: choice.checked ? Look.kinds.gold.top : Look.row
        bottomColor: choice.checked ? Look.kinds.gold.bottom : Look.row

        Label { id: caption; anchors { fill: parent; leftMargin: 12; rightMargin: 12 } color: choice.checked ? Look.ink : Look.cream }
    }
}
