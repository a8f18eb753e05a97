import QtQuick
import Engine
import Kit

// The look of UIGameButtons.
Item {
    anchors.fill: parent

    Row {
        objectName: "BottomButtons"

        readonly property real buttonWidth: (TableLayout.buttonRow.width - 7 * spacing) / 8

        x: TableLayout.buttonRow.x
        y: TableLayout.buttonRow.y
        height: TableLayout.buttonRow.height
        spacing: TableLayout.byShape(16, 8, 8)

        TableButton {
            objectName: "Profile"
            textKey: "PROFILE"

            Avatar { anchors.horizontalCenter: parent.horizontalCenter; y: 4; width: 72 }
            Sprite { objectName: "Flag"; x: parent.width / 2 + 16; y: 42; width: 38; height: 38 }
        }
        TableButton { objectName: "Score"; icon: "score"; textKey: "SCORE" }
        TableButton { objectName: "Menu"; icon: "menu"; textKey: "MENU" }
        TableButton { objectName: "Settings"; icon: "settings"; textKey: "SETTINGS" }
        TableButton { objectName: "Themes"; icon: "themes"; textKey: "THEMES" }
        TableButton { objectName: "Goals"; icon: "goals"; textKey: "GOALS" }
        TableButton { objectName: "Leagues"; icon: "leagues"; textKey: "LEAGUES" }
        TableButton { objectName: "Hint"; icon: "hint"; textKey: "HINT"; kind: "gold"; sound: "" }
    }
    ButtonFace {
        id: wand
        objectName: "Wand"
        x: TableLayout.wandButton.x + 5
        y: TableLayout.wandButton.y
        width: TableLayout.wandButton.width - depth
        height: TableLayout.wandButton.height
        radius: width / 2
        kind: "plain"

        Plate {
            anchors.fill: parent
            visible: wand.interactable
            radius: wand.radius
            color: "transparent"
            borderWidth: Look.edge
            borderColor: Look.gold
        }
        Sprite { anchors.centerIn: parent; width: 104; height: 104; opacity: wand.interactable ? 1 : 0.5; source: "ui/pictures/wand" }
        Plate {
            x: parent.width - width + 14
            y: parent.height - 44
            width: Math.max(height, count.implicitWidth + 24)
            height: 56
            radius: height / 2
            color: Look.night
            borderWidth: 3
            borderColor: wand.interactable ? Look.gold : Look.line

            Label { id: count; objectName: "Count"; anchors.centerIn: parent; size: Look.smallType; wrapMode: Text.NoWrap }
        }
    }
}
