import QtQuick
import Engine
import Kit

// Opens a game: the two teams meet, over the score that wins.
TableBand {
    id: intro

    property bool weekly
    // From 0, when the teams are off the screen, to 1.
    property real arrival

    y: TableLayout.trick.y - height / 2
    height: 440

    component Side: ShadowLabel {
        property int direction

        x: (intro.width - width) / 2 + direction * (315 + 700 * (1 - intro.arrival))
        y: 60
        width: 360
        height: 200
        size: 112
        wrapMode: Text.NoWrap
    }

    Sprite { anchors.centerIn: emblem; width: 420; height: 420; resolution: 0.5; source: "ui/pictures/glow" }
    Side { direction: -1; color: Look.ice; textKey: "US" }
    Side { id: them; direction: 1; visible: !intro.weekly; color: Look.coral; textKey: "THEM" }
    Sprite { objectName: "Boss"; x: them.x + 55; y: 36; width: 250; height: 250; visible: intro.weekly }
    Icon {
        id: emblem
        anchors.horizontalCenter: parent.horizontalCenter
        y: 50
        width: 220
        scale: intro.arrival
        name: "spade"
        tint: Look.gold

        Label { x: 50; y: 62; width: 120; height: 84; size: 64; color: Look.ink; textKey: "VERSUS" }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 310
        spacing: Look.gap

        Label { height: target.height; wrapMode: Text.NoWrap; fontSizeMode: Text.FixedSize; textKey: "WINNING_SCORE" }
        Amount { id: target; objectName: "WinScore"; size: Look.titleType; color: Look.gold; picture: "ui/pictures/trophy" }
    }
    Ribbon { y: -110; visible: intro.weekly; textKey: "WEEKLY_CHALLENGE" }
}
