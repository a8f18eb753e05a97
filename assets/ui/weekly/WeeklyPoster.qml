import QtQuick
import Engine
import Kit

// This week's boss in the limelight, above the time that is left to beat him.
Item {
    width: parent.width
    height: 520

    Sprite { anchors.centerIn: badge; width: 620; height: 620; opacity: 0.5; source: "ui/pictures/rays" }
    Sprite { anchors.centerIn: badge; width: 600; height: 600; opacity: 0.7; source: "ui/pictures/glow" }
    Sprite {
        id: badge
        objectName: "Badge"
        z: 1
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        width: 400
        height: 400
    }
    Well {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 340
        height: 84
        radius: height / 2
        color: Look.night
        borderWidth: 3
        borderColor: Look.line

        Icon { x: 24; anchors.verticalCenter: parent.verticalCenter; width: 52; name: "clock"; tint: Look.gold }
        Label { objectName: "TimeLeft"; x: 84; width: parent.width - x - 24; height: parent.height; color: Look.gold }
    }
    Clip {
        name: "Enter"
        autoPlay: true
        Track { target: badge; property: "scale"; times: [0.1, 0.5]; values: [0.5, 1]; ease: "OutBack" }
    }
}
