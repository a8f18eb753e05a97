import QtQuick
import Engine
import Kit

Popup {
    titleKey: "NEW_LEAGUE"
    spacing: 20

    Item {
        width: parent.width
        height: 500

        Sprite { id: rays; anchors.centerIn: parent; width: 660; height: 660; opacity: 0.6; source: "ui/pictures/rays" }
        Crest { id: crest; anchors.centerIn: parent; width: 460 }
        Sparkles { anchors.centerIn: parent; count: 22; reach: 290; fall: 0; size: 64; seconds: 1.3 }
        Clip {
            name: "Enter"
            autoPlay: true
            Track { target: crest; property: "scale"; times: [0.1, 0.6]; values: [0.2, 1]; ease: "OutBack" }
            Track { target: rays; property: "rotation"; times: [0, 4]; values: [0, 60] }
        }
    }
    ShadowLabel { objectName: "LeagueName"; width: parent.width; height: 120; size: Look.hugeType; color: Look.gold }
    Label { width: parent.width; textKey: "NEW_LEAGUE_MSG" }
    Item {
        width: parent.width
        height: 120

        Amount { objectName: "Prize"; anchors.centerIn: parent; size: Look.titleType; picture: "ui/pictures/star" }
    }
    Item {
        width: parent.width
        height: 156

        XpBar { objectName: "XpBar"; width: parent.width }
    }
    Button { objectName: "Continue"; anchors.horizontalCenter: parent.horizontalCenter; textKey: "DONE" }
}
