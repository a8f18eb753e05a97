import QtQuick
import Engine
import Kit

Popup {
    titleKey: "DAILY_GOAL_INFO"
    panelWidth: 980
    padding: 36
    spacing: 28

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 28

        Repeater {
            model: 3
            GoalMark { width: 132; icon: "goals" }
        }
    }
    Label { width: parent.width; textKey: "DAILY_GOAL_MSG_1" }
    Label { width: parent.width; topPadding: 28; textKey: "DAILY_GOAL_MSG_2" }
    GoalRow { objectName: "Example" }
    GoalTrack {}
    Button { objectName: "Continue"; anchors.horizontalCenter: parent.horizontalCenter; textKey: "OK" }
}
