import QtQuick
import Kit

Popup {
    id: screen

    titleKey: "DAILY_GOALS"
    panelWidth: 980
    padding: 36
    spacing: 20

    GoalRow { objectName: "Goal" }
    GoalRow { objectName: "Goal" }
    GoalRow { objectName: "Goal" }
    GoalTrack {}
    Item {
        width: parent.width
        height: 156

        IconButton { objectName: "Info"; y: 24; icon: "info" }
        Button { objectName: "Continue"; anchors.horizontalCenter: parent.horizontalCenter; y: 18; textKey: "CONTINUE" }
        IconButton { objectName: "DebugButton"; x: parent.width - width; y: 24; icon: "edit" }
    }
    XpBar {
        objectName: "XpBar"
        parent: screen
        opacity: screen.faceOpacity
        x: (screen.width - width) / 2
        // Just above the ribbon.
        y: Math.max(20, (screen.room - screen.panelHeight) / 2 - height + 16)
    }
    GoalPicker { objectName: "DebugPanel"; parent: screen; opacity: screen.faceOpacity }
}
