import QtQuick
import Engine
import Kit

SettingRow {
    id: row

    property bool checked

    Plate {
        x: parent.width - width - 20
        anchors.verticalCenter: parent.verticalCenter
        width: 140
        height: 76
        radius: 38
        color: Look.kinds[row.checked ? "go" : "off"].top

        Plate {
            x: row.checked ? 72 : 8
            y: 8
            width: 60
            height: 60
            radius: 30
            color: row.checked ? Look.cream : Look.muted

            Icon { anchors.centerIn: parent; width: 40; visible: row.checked; name: "check"; tint: Look.kinds.go.bottom }
        }
    }
}
