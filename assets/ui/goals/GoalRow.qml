import QtQuick
import Engine
import Kit

// One daily goal: its check mark, what it asks for, how far the player has come, and its reward.
Plate {
    id: row

    property alias progress: bar.progress
    // From 0 to 1, as the goal is collected.
    property real earned

    width: parent.width
    height: 216
    radius: Look.radius
    color: Qt.lighter(Look.row, 1.12)
    bottomColor: Look.row
    borderWidth: earned > 0 ? Look.edge : 0
    borderColor: Look.green

    GoalMark {
        objectName: "Check"
        x: Look.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 104
        icon: "goals"
        lit: row.earned

        Clip {
            name: "Ani_CheckDeactivated"
            Track { target: row; property: "earned"; times: [0]; values: [0] }
        }
        Clip {
            name: "Ani_CheckActivating"
            Track { target: row; property: "earned"; times: [0, 0.4]; values: [0, 1]; ease: "OutBack" }
        }
        Clip {
            name: "Ani_CheckActivated"
            Track { target: row; property: "earned"; times: [0]; values: [1] }
        }
    }
    Label {
        objectName: "Task"
        x: bar.x
        y: 16
        width: bar.width
        height: 118
        size: 42
        align: "start"
    }
    Bar {
        id: bar
        x: 152
        y: 140
        width: reward.x - x - Look.gap
        height: 56

        Label { objectName: "Count"; anchors.fill: parent; size: 34; variant: 1 }
    }
    Well {
        id: reward
        x: parent.width - width - 16
        y: 16
        width: 168
        height: parent.height - 32
        radius: Look.radius - 8

        Item {
            objectName: "Reward"
            anchors.fill: parent

            Sprite { objectName: "StarSource"; x: 44; y: 8; width: 80; height: 80; source: "ui/pictures/star" }
            Label { objectName: "Amount"; y: 82; width: parent.width; height: 52; color: Look.gold }
        }
        Label {
            objectName: "State"
            x: 8
            y: 132
            width: parent.width - 16
            height: 44
            size: 32
            textKey: "REWARD"
            color: row.earned > 0 ? Look.green : Look.muted
        }
    }
}
