import QtQuick
import Engine
import Kit

// Announces the weekly boss over its seat.
Panel {
    objectName: "BossInfo"
    x: TableLayout.avatarSize + 30 - width
    y: -height - 70
    width: 380
    height: 220
    radius: 40
    transformOrigin: Item.BottomRight
    visible: false

    Icon {
        x: parent.width - 30 - (TableLayout.avatarSize + width) / 2
        y: parent.height
        name: "down"
        tint: Look.gold
    }
    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        name: "crown"
        tint: Look.gold
    }
    Label {
        anchors.fill: parent
        anchors.margins: 20
        anchors.topMargin: 76
        size: 40
        textKey: "WEEKLY_AVATAR_MSG"
    }
    Clip {
        name: "Ani_BossInfoOpen"
        Track { property: "scale"; times: [0, 0.3]; values: [0.2, 1]; ease: "OutBack" }
        Track { property: "opacity"; times: [0, 0.12]; values: [0, 1] }
    }
    Clip {
        name: "Ani_BossInfoClose"
        Track { property: "opacity"; times: [0, 0.25]; values: [1, 0] }
    }
}
