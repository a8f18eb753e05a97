import QtQuick
import Engine
import Kit

Popup {
    titleKey: "ADJUST_POPUP_TITLE"

    Item {
        width: parent.width
        height: 660

        Sprite { anchors.centerIn: wheel; width: 860; height: 860; opacity: 0.6; source: "ui/pictures/rays" }
        PrizeWheel {
            id: wheel
            anchors { centerIn: parent; verticalCenterOffset: 20 }
            scale: 0.68

            Repeater {
                model: ["diamond", "wand", "diamonds", "mystery-avatar", "diamond", "wands", "diamonds", "trophy"]

                WheelSlice { number: index; picture: "ui/pictures/" + modelData }
            }
        }
    }
    Label { width: parent.width; size: Look.titleType; color: Look.gold; textKey: "ADJUST_POP_UP_MSG_1" }
    Label { x: 80; width: parent.width - 160; bottomPadding: 12; textKey: "ADJUST_POP_UP_MSG_2" }
    Button { objectName: "OpenWheel"; anchors.horizontalCenter: parent.horizontalCenter; icon: "wheel"; textKey: "SPIN" }
}
