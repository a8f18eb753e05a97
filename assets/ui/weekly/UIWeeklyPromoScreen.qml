import QtQuick
import Engine
import Kit

Popup {
    titleKey: "WEEKLY_CHALLENGE"
    sortingOrder: 240

    WeeklyPoster {
        // A taste of the collection to come.
        Sprite { x: 20; y: 150; width: 240; height: 240; rotation: -12; source: "game/badges/Week20" }
        Sprite { x: parent.width - 260; y: 150; width: 240; height: 240; rotation: 12; source: "game/badges/Week39" }
    }
    Label { width: parent.width; size: Look.titleType; color: Look.gold; textKey: "WEEKLY_CHALLENGE_INTRO_TITLE" }
    Label { width: parent.width; bottomPadding: 12; textKey: "WEEKLY_CHALLENGE_INTRO" }
    Button { objectName: "Start"; anchors.horizontalCenter: parent.horizontalCenter; icon: "play"; textKey: "BEGIN" }
}
