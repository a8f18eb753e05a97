import QtQuick
import Engine
import Kit

SettingRow {
    controlRoom: 100

    Icon {
        id: arrow

        property real nudge

        x: parent.width - 74 + nudge
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        name: "next"
        tint: Look.muted
    }
    Clip {
        name: "Ani_Arrow_Click"
        Track { target: arrow; property: "nudge"; times: [0, 0.1, 0.3]; values: [0, 18, 0] }
    }
}
