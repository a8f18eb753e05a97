import QtQuick
import Kit

Popup {
    titleKey: "WEEKLY_CHALLENGE"
    popDelay: 0.5
    spacing: 28

    WeeklyPoster {}
    Label { objectName: "Message"; width: parent.width }
    WeeklyBar {
        id: bar
        objectName: "WeeklyBar"
        width: parent.width
        showsTrophy: false
        collectAt: Qt.point(width / 2, collection.y + collection.height / 2 - y)
    }
    Button {
        id: collection
        objectName: "Collection"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 620
        kind: "plain"
        icon: "trophy"
        textKey: "MY_COLLECTION"
    }
    Item {
        objectName: "PlayWeekly"
        width: parent.width
        height: play.visible ? play.height : 0

        Button {
            id: play
            objectName: "Root"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 620
            icon: interactable ? "video" : "clock"
        }
    }
}
