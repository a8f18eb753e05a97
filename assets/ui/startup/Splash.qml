import QtQuick
import Engine
import Kit

Touch {
    property alias progress: bar.progress

    anchors.fill: parent

    // Outlives the splash for a moment, to fade over the first screen.
    Item {
        objectName: "SplashLook"
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Look.felt }
        // Soft enough to be painted at a quarter of the window's resolution.
        Sprite { anchors.fill: parent; resolution: 0.25; source: "ui/pictures/vignette"; mode: "Stretch" }
        Column {
            anchors { centerIn: parent; verticalCenterOffset: -120 }

            Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 560; height: 560; source: "ui/pictures/logo" }
            ShadowLabel { objectName: "Name"; width: 900; height: 220; size: 170; color: Look.gold }
        }
        Bar {
            id: bar
            objectName: "Bar"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 330 }
            width: 700
            fill: Look.gold
        }
        ShadowLabel {
            objectName: "Percentage"
            anchors { horizontalCenter: bar.horizontalCenter; top: bar.bottom; topMargin: Look.gap }
            width: 400
            height: 64
        }
        Label {
            objectName: "Version"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Look.padding }
            width: 400
            height: 50
            size: Look.smallType
        }
        Clip {
            name: "Leave"
            Track { property: "opacity"; times: [0, 0.2]; values: [1, 0]; ease: "InQuad" }
        }
    }
}
