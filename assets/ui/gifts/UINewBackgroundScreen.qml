import QtQuick
import Engine
import Kit

Popup {
    titleKey: "NEW_BACKGROUND"

    Item {
        width: parent.width
        height: 800

        Rectangle { anchors.fill: table; color: Look.felt }
        Sprite { id: table; objectName: "Table"; anchors { fill: parent; margins: 7 } mode: "Crop" }
        Plate { anchors.fill: parent; radius: 20; color: "transparent"; borderWidth: 10; borderColor: Look.gold }
        Repeater {
            // A trick: each card's name, its place from the middle, and its tilt.
            model: [["LeftCard", -190, 0, -8], ["TopCard", 0, -150, 3], ["RightCard", 190, 0, 8], ["BottomCard", 0, 150, -3]]

            Sprite {
                objectName: modelData[0]
                anchors { centerIn: parent; horizontalCenterOffset: modelData[1]; verticalCenterOffset: modelData[2] }
                width: 210
                height: 294
                rotation: modelData[3]
            }
        }
        Sprite { x: -24; y: parent.height - 170; width: 200; height: 200; rotation: -10; source: "ui/pictures/gift" }
        Sparkles { anchors.centerIn: parent; count: 22; reach: 480; size: 60; seconds: 1.4 }
    }
    Label { width: parent.width; topPadding: 8; bottomPadding: 8; size: Look.headingType; textKey: "NEW_BACKGROUND_MSG" }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Look.gap

        Button { objectName: "OpenThemes"; width: 408; kind: "plain"; icon: "themes"; textKey: "THEMES" }
        Button { objectName: "Apply"; width: 408; icon: "check"; textKey: "APPLY" }
    }
}
