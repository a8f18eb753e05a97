import QtQuick
import Engine
import Kit

Popup {
    titleKey: "LEVEL_UP"
    spacing: 12

    Item {
        width: parent.width
        height: 540

        Sprite { id: rays; anchors.centerIn: parent; width: 680; height: 680; opacity: 0.6; source: "ui/pictures/rays" }
        Sprite { anchors.centerIn: parent; width: 640; height: 640; opacity: 0.6; source: "ui/pictures/glow" }
        Sprite {
            id: star
            anchors.centerIn: parent
            width: 480
            height: 480
            source: "ui/pictures/star"

            Plate {
                anchors { centerIn: parent; verticalCenterOffset: 20 }
                width: 190
                height: 190
                radius: 95
                color: Look.line
                bottomColor: Look.panel
                borderWidth: 8
                borderColor: Look.cream

                Label { objectName: "Number"; anchors { fill: parent; margins: 22 } size: 116; wrapMode: Text.NoWrap }
            }
        }
        Sparkles { anchors.centerIn: parent; count: 22; reach: 380; fall: 0; size: 64; seconds: 1.3 }
        Clip {
            name: "Enter"
            autoPlay: true
            Track { target: star; property: "scale"; times: [0.1, 0.6]; values: [0.2, 1]; ease: "OutBack" }
            Track { target: star; property: "rotation"; times: [0.1, 0.7]; values: [-72, 0]; ease: "OutBack" }
            Track { target: rays; property: "rotation"; times: [0, 4]; values: [0, 60] }
        }
    }
    Label { width: parent.width; textKey: "YOU_REACHED"; color: Look.muted }
    ShadowLabel { objectName: "Level"; width: parent.width; height: 124; size: Look.hugeType; color: Look.gold }
    Label { objectName: "NextLevel"; width: parent.width; bottomPadding: 32 }
    Button { objectName: "Continue"; anchors.horizontalCenter: parent.horizontalCenter; textKey: "CONTINUE" }
}
