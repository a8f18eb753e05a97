import QtQuick
import Engine
import Kit

Sheet {
    id: screen

    // The pictures of what is in use, among which each theme is shown.
    property string felt
    property string face
    property string back
    property string disc
    property string avatar

    titleKey: "THEMES"
    popDelay: 0.5
    panelHeight: Math.min(room, 1640)

    DiamondsBar { objectName: "Diamonds"; x: (parent.width - width) / 2 }
    ThemeTabs { objectName: "Tabs"; y: 126; width: parent.width }
    Item {
        anchors { fill: parent; topMargin: 278 }

        Item {
            objectName: "BackgroundsPanel"
            anchors.fill: parent

            RecyclingList {
                objectName: "Tables"
                anchors.fill: parent
                lanes: 3
                cellSize: 500
                cell: FeltCell {
                    felt: picture

                    Repeater {
                        model: screen.back ? 3 : 0

                        Sprite { x: parent.width / 2 - 55 + 20 * index; y: 32; width: 70; height: 98; source: screen.back }
                    }
                    ThemeFan { x: (parent.width - width) / 2; y: 266; width: 94; step: 14; cards: [42, 45, 48]; face: screen.face }
                }
            }
        }
        Item {
            objectName: "CardsPanel"
            anchors.fill: parent
            visible: false

            Shelf {
                y: -12
                height: parent.height * 0.55
                listName: "Faces"
                titleKey: "CARD_FACES"
                cellSize: 515
                cell: FeltCell {
                    id: faces
                    felt: screen.felt

                    ThemeFan { anchors { centerIn: parent; verticalCenterOffset: -44 } width: 226; step: 9.5; face: faces.picture }
                }
            }
            Shelf {
                y: parent.height - height
                height: parent.height * 0.45
                listName: "Backs"
                titleKey: "CARD_BACK"
                cellSize: 256
                cell: FeltCell {
                    id: backs
                    felt: screen.felt

                    Sprite { anchors { centerIn: parent; verticalCenterOffset: -36 } width: 210; height: 294; source: backs.picture }
                }
            }
        }
        Item {
            objectName: "AvatarsPanel"
            anchors.fill: parent
            visible: false

            Item {
                id: preview
                width: parent.width
                height: 400

                Sprite { anchors { fill: parent; margins: 9 } mode: "Crop"; source: screen.felt }
                Plate { anchors.fill: parent; radius: Look.radius; color: "transparent"; borderWidth: 10; borderColor: Look.row }
                Avatar { anchors.centerIn: parent; width: 310; background: screen.disc; picture: screen.avatar }
            }
            Label { x: 8; y: preview.height + 10; width: parent.width - 16; height: 72; align: "start"; color: Look.gold; textKey: "AVATAR_BG" }
            RecyclingList {
                objectName: "Discs"
                anchors { fill: parent; topMargin: preview.height + 86 }
                lanes: 5
                cellSize: 234
                cell: AvatarCell { disc: picture; face: screen.avatar }
            }
        }
    }
}
