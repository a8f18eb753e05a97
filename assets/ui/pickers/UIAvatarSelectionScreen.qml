import QtQuick
import Engine
import Kit

// The middle of the top stays free: the profile lifts its own avatar there, which shows each new choice. The balance and
// the wheel stand level with it, on either side.
Sheet {
    id: screen

    // The player's own, on which every avatar is shown.
    property string disc
    // The profile's avatar takes this much of the top, and its centre is half as far down.
    readonly property real avatarBand: 292

    titleKey: "CHANGE_AVATAR"

    DiamondsBar { objectName: "Diamonds"; y: (screen.avatarBand - height) / 2; width: 300 }
    Button {
        objectName: "Wheel"
        anchors.right: parent.right
        y: (screen.avatarBand - height) / 2
        width: 290
        height: 128
        kind: "gold"
        icon: "wheel"
        size: 40
        textKey: "MN_DAILY_WHEEL_TITLE"
    }
    Item {
        id: shelves

        readonly property real gap: 20
        readonly property real pitch: (height + gap) / 3

        anchors { fill: parent; topMargin: screen.avatarBand }

        component AvatarShelf: Shelf {
            height: shelves.pitch - shelves.gap
            lanes: 2
            cellSize: 188
            spacing: 16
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
