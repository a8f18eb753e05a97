import QtQuick
import Engine
import Kit

// A line of a section of the settings. Its control stands at the right, in `controlRoom`.
Touch {
    id: row

    property alias icon: mark.name
    property alias textKey: caption.textKey
    property real controlRoom: 180

    width: parent.width
    height: 124
    sound: "ButtonNormal"

    Plate { anchors.fill: parent; visible: row.pressed; radius: Look.radius; color: Look.panelLight }
    Rectangle { x: 120; width: parent.width - 140; height: 2; visible: row.y > 0; color: Look.row }
    Icon { id: mark; x: 26; anchors.verticalCenter: parent.verticalCenter; width: 60; tint: Look.muted }
    Label { id: caption; x: 120; width: parent.width - x - row.controlRoom; height: parent.height; align: "start" }
}
