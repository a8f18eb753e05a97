import QtQuick
import Engine
import Kit

// The look of UIWeeklyBarRenderer: the week's wins against the boss, with the badge they lead to at the end.
Item {
    id: weekly

    // The unit beyond `winsRequired` swells the badge.
    property real victories
    property int winsRequired: 3
    // Where a badge just won flies to. By default it is a trophy at the start of the bar.
    property bool showsTrophy: true
    property point collectAt: Qt.point(52, height / 2)
    property real completed

    width: 840
    height: 190

    Bar {
        id: bar
        x: weekly.showsTrophy ? 116 : 0
        anchors.verticalCenter: parent.verticalCenter
        width: badge.x + 30 - x
        height: 80
        progress: weekly.victories / weekly.winsRequired

        Label { objectName: "Victories"; x: 20; width: parent.width - 60; height: parent.height; variant: 1 }
    }
    Sprite {
        anchors.verticalCenter: parent.verticalCenter
        width: 104
        height: 104
        visible: weekly.showsTrophy
        source: "ui/pictures/trophy"
    }
    Sprite { anchors.centerIn: badge; width: 320; height: 320; opacity: weekly.completed; source: "ui/pictures/glow" }
    Item {
        id: badge
        x: parent.width - width
        anchors.verticalCenter: parent.verticalCenter
        width: 160
        height: 160

        Sprite {
            objectName: "Collectible"
            anchors.fill: parent
            scale: 1 + 0.25 * Math.sin(Math.PI * Math.max(0, Math.min(1, weekly.victories - weekly.winsRequired)))
            source: "game/badges/Default"
        }
        Sparkles { anchors.centerIn: parent; visible: weekly.completed > 0 }
    }
    Item { objectName: "CollectTarget"; x: weekly.collectAt.x; y: weekly.collectAt.y }
    Clip {
        name: "InProgress"
        autoPlay: true
        Track { property: "completed"; times: [0]; values: [0] }
    }
    Clip {
        name: "HasCompleted"
        Track { property: "completed"; times: [0, 0.3]; values: [0, 1] }
    }
}
