import QtQuick
import Engine
import Kit

Sheet {
    id: screen

    // The player's own, on which every avatar is shown.
    property string disc

    titleKey: "CHANGE_AVATAR"

    // The profile's avatar stands between these two.
    DiamondsBar { objectName: "Diamonds"; y: 56; width: 322 }
    Button {
        objectName: "Wheel"
        anchors.right: parent.right
        y: 52
        width: 322
        height: 120
        kind: "gold"
        icon: "wheel"
        size: Look.smallType
        textKey: "MN_DAILY_WHEEL_TITLE"
    }
    Item {
        id: shelves

        readonly property real pitch: height / 3

        anchors { fill: parent; topMargin: 210 }

        component AvatarShelf: Shelf {
            height: parent.pitch - 6
            lanes: 2
            cellSize: 196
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
