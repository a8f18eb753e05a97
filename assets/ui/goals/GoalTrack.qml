import QtQuick
import Engine
import Kit

// The three steps to the daily bonus, and the countdown that takes their place once it is won.
Well {
    id: track

    // From 0 to 1, as the bonus is won.
    property real won

    width: parent.width
    height: 224

    Item {
        objectName: "Steps"
        x: 44
        width: 620
        height: parent.height

        Bar { x: 540; y: 66; width: 96; height: 32; progress: track.won }
        // Each step's road begins beneath the mark before it.
        GoalStep { id: first; y: 40; z: 3 }
        GoalStep { x: first.width; y: 40; z: 2 }
        GoalStep { x: 2 * first.width; y: 40; z: 1 }
        Label {
            x: -20
            y: 138
            width: 610
            height: 72
            size: 34
            color: Look.muted
            textKey: "DAILY_GOAL_MSG_3"
        }
    }
    Item {
        id: timer
        objectName: "Timer"
        x: 36
        width: 600
        height: parent.height
        opacity: 0
        visible: opacity > 0

        Icon { anchors.verticalCenter: parent.verticalCenter; width: 72; name: "clock"; tint: Look.gold }
        Label { objectName: "TimeLeft"; x: 92; y: 32; width: parent.width - x; height: 160; align: "start" }
        Clip {
            name: "Ani_TimerOn"
            Track { property: "opacity"; times: [0, 0.3]; values: [0, 1] }
        }
        Clip {
            name: "Ani_TimerOff"
            Track { property: "opacity"; times: [0]; values: [0] }
        }
    }
    Item {
        objectName: "Bonus"
        x: parent.width - width - 16
        width: 168
        height: parent.height

        Sprite { anchors.centerIn: gift; width: 260; height: 260; opacity: 0.3 + 0.7 * track.won; source: "ui/pictures/glow" }
        Sprite { id: gift; objectName: "BonusSource"; x: 12; y: 8; width: 144; height: 144; source: "ui/pictures/gift" }
        GoalMark { x: 112; y: 84; width: 60; visible: track.won > 0; lit: track.won }
        Amount {
            objectName: "BonusAmount"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 150
            picture: "ui/pictures/star"
            color: Look.gold
        }
        Sparkles { id: sparkles; anchors.centerIn: gift; visible: false }
        Clip {
            name: "Ani_ProgBarBonusNotReached"
            Track { target: track; property: "won"; times: [0]; values: [0] }
        }
        Clip {
            name: "Ani_ProgBarBonusTransition"
            Track { target: track; property: "won"; times: [0, 0.35]; values: [0, 1] }
            Track { target: gift; property: "scale"; times: [0, 0.3, 0.6]; values: [1, 1.3, 1] }
            Track { target: sparkles; property: "visible"; times: [0, 0.25]; values: [false, true] }
        }
        Clip {
            name: "Ani_ProgBarBonusReached"
            length: 0.4
            Track { target: track; property: "won"; times: [0]; values: [1] }
        }
    }
}
