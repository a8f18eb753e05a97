import QtQuick
import Engine
import Kit

// The look of UIXPBarRenderer: a star, the level, and the bar with the latest grant on its end. It takes any width
// from 600.
Item {
    id: xp

    property alias progress: bar.progress

    width: 840
    height: 130

    Plate {
        anchors { fill: parent; leftMargin: 50; topMargin: 17; bottomMargin: 17 }
        radius: height / 2
        color: Look.row
        bottomColor: Look.panelLight
        borderWidth: 3
        borderColor: Look.gold
    }
    Sprite { objectName: "StarGlow"; anchors.centerIn: star; width: 280; height: 280; visible: false; source: "ui/pictures/glow" }
    Sprite { id: star; objectName: "StarTarget"; y: -4; width: 130; height: 130; source: "ui/pictures/star" }
    Sparkles { id: sparks; anchors.centerIn: star; visible: false; reach: 160 }
    Label { id: level; objectName: "Level"; x: 130; y: 28; width: 156; height: 72; color: Look.gold; wrapMode: Text.NoWrap }
    Bar {
        id: bar
        anchors { left: level.right; leftMargin: 10; right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        height: 68

        Label { objectName: "Xp"; anchors { fill: parent; leftMargin: 20; rightMargin: 20 } size: 40; variant: 1 }
    }
    Plate {
        x: parent.width - width - 20
        y: -16
        width: won.width + 36
        height: 52
        visible: won.text !== "+0"
        radius: height / 2
        color: Look.kinds.gold.top
        bottomColor: Look.kinds.gold.bottom

        Label {
            id: won
            objectName: "XpWon"
            anchors.centerIn: parent
            text: "+0"
            size: Look.smallType
            color: Look.ink
            fontSizeMode: Text.FixedSize
            wrapMode: Text.NoWrap
        }
    }
    Clip {
        name: "LevelUp"
        Track { target: star; property: "scale"; times: [0, 0.2, 0.5]; values: [1, 1.35, 1] }
        Track { target: sparks; property: "visible"; times: [0, 0.9]; values: [true, false] }
    }
}
