import QtQuick
import Engine
import Kit

Popup {
    titleKey: "LEAGUES"

    // The ladder, from the first league to the last.
    Row {
        id: ladder
        height: 430

        Repeater {
            model: ["Novice", "Bronze", "Silver", "Gold", "Platinum", "Diamond"]

            Item {
                width: ladder.parent.width / 6
                height: ladder.height

                Plate {
                    id: step
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 4; rightMargin: 4 }
                    height: 64 + 44 * index
                    radius: 18
                    color: Look.line
                    bottomColor: Look.row

                    Label { x: 6; y: 8; width: parent.width - 12; height: 48; size: 30; wrapMode: Text.NoWrap; textKey: modelData.toUpperCase() }
                }
                Sprite { anchors.bottom: step.top; width: parent.width; height: width; source: "game/crests/" + modelData + "Tier" }
            }
        }
    }
    Label { objectName: "Message"; width: parent.width }
    Button { objectName: "Continue"; anchors.horizontalCenter: parent.horizontalCenter; textKey: "OK" }
}
