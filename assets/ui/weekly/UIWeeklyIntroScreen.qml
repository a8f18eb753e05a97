import QtQuick
import Kit

Popup {
    titleKey: "WEEKLY_CHALLENGE_INTRO_TITLE"
    popDelay: 0.5

    WeeklyPoster {}
    Label { width: parent.width; size: 48; bottomPadding: 12; textKey: "WEEKLY_CHALLENGE_INTRO" }
    Button { objectName: "Start"; anchors.horizontalCenter: parent.horizontalCenter; icon: "play"; textKey: "BEGIN" }
}
