import QtQuick
import Engine
import Kit

// The middle of the top stays free: the profile lifts its own avatar there, which shows each new choice.
Sheet {
    id: screen

    // The player's own, on which every avatar is shown.
    property string disc

    titleKey: "CHANGE_AVATAR"

    DiamondsBar { objectName: "Diamonds"; y: 76; width: 326 }
    Button {
        objectName: "Wheel"
        anchors.right: parent.right
        y: 66
        width: 310
        height: 140
        kind: "gold"
        icon: "wheel"
        size: 40
        textKey: "MN_DAILY_WHEEL_TITLE"
    }
    Item {
        id: shelves

        readonly property real pitch: height / 3

        anchors { fill: parent; topMargin: 224; bottomMargin: -8 }

        component AvatarShelf: Shelf {
            height: parent.pitch - 2
            lanes: 2
            cellSize: 192
        }

        AvatarShelf { listName: "Normal"; titleKey: "CLASSIC"; cell: AvatarCell { disc: screen.disc } }
        AvatarShelf { y: shelves.pitch; listName: "Premium"; titleKey: "PREMIUM"; cell: AvatarCell { disc: screen.disc } }
        AvatarShelf {
            y: 2 * shelves.pitch
            listName: "Collectible"
            titleKey: "COLLECTABLE"
            cell: AvatarCell {
                disc: screen.disc
                priceIcon: "video"

                Plate {
                    objectName: "WheelHint"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
                    width: 96
                    height: 56
                    radius: 28
                    color: Look.kinds.gold.top
                    bottomColor: Look.kinds.gold.bottom

                    Icon { anchors.centerIn: parent; width: 48; name: "wheel"; tint: Look.ink }
                }
            }
        }
    }
}
