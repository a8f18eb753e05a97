import QtQuick
import Engine
import Kit

// The look of UIWeeklyButtonRenderer: this week's boss, and how long the week has left to run.
Item {
    width: 840
    height: 150

    ButtonFace {
        id: button
        objectName: "Root"
        anchors.fill: parent
        kind: "plain"
        sound: ""

        Sprite { id: badge; objectName: "Badge"; x: 16; y: 6; width: parent.height - 12; height: width }
        Label {
            id: title
            x: badge.x + badge.width + 20
            y: 12
            width: parent.width - x - Look.gap
            height: parent.height * 0.48
            size: 48
            align: "start"
            textKey: "WEEKLY_CHALLENGE"
        }
        Label {
            objectName: "TimeLeft"
            x: title.x
            y: title.y + title.height - 4
            width: title.width
            height: parent.height * 0.36
            size: Look.smallType
            align: "start"
            color: Look.kinds.gold.top
        }
        Dot {
            id: check
            objectName: "Check"
            width: 60
            color: Look.kinds.go.top

            Icon { anchors.centerIn: parent; width: 38; name: "check" }
        }
        Dot { objectName: "Notification"; text: "!" }
    }
    Clip {
        name: "Ani_SecondaryButtonAvailable"
        Track { target: badge; property: "rotation"; times: [0.3, 0.42, 0.6, 0.75]; values: [0, -9, 7, 0] }
    }
    Clip {
        name: "Ani_SecondaryButtonUnavailable"
        Track { target: badge; property: "rotation"; times: [0]; values: [0] }
    }
    Clip {
        name: "Ani_SecondaryButtonPress"
        Track { target: badge; property: "rotation"; times: [0, 0.08, 0.25]; values: [0, -9, 0] }
    }
    Clip {
        name: "Ani_WeeklyChallengeCompleted"
        Track { target: check; property: "scale"; times: [0, 0.3]; values: [0, 1]; ease: "OutBack" }
    }
}
