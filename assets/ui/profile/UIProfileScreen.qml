import QtQuick
import Engine
import Kit

Sheet {
    component Figure: Well {
        property alias textKey: caption.textKey

        width: (parent.width - 2 * parent.spacing) / 3
        height: 160

        Label { objectName: "Value"; x: 12; y: 10; width: parent.width - 24; height: 84; size: 68 }
        Label { id: caption; x: 10; y: 90; width: parent.width - 20; height: 62; size: Look.smallType; color: Look.muted }
    }
    component EditMark: Plate {
        width: 72
        height: width
        radius: width / 2
        color: Look.kinds.gold.top
        bottomColor: Look.kinds.gold.bottom

        Icon { anchors.centerIn: parent; width: parent.width * 0.6; name: "edit"; tint: Look.ink }
    }

    titleKey: "PROFILE"
    popDelay: 0.5

    ScrollView {
        id: scroll
        objectName: "Scroll"

        // What a tall screen adds, to be shared out.
        readonly property real spare: Math.max(0, height - 1500)

        anchors { fill: parent; rightMargin: -20 }

        Column {
            width: parent.width - 20
            spacing: 32 + scroll.spare / 10

            Item {
                width: parent.width
                height: 280

                Touch {
                    objectName: "ChangeCountry"
                    x: 56
                    y: 56
                    width: 190
                    height: 190
                    sound: "ButtonNormal"

                    Plate { anchors.fill: parent; radius: width / 2; color: parent.pressed ? Look.line : Look.row }
                    Sprite { objectName: "Flag"; anchors.centerIn: parent; width: 124; height: 124 }
                    EditMark { x: 134; y: 134; width: 60 }
                }
                Touch {
                    objectName: "ChangeAvatar"
                    x: (parent.width - width) / 2
                    y: 16
                    width: 260
                    height: 260
                    sound: "ButtonNormal"

                    Avatar { width: parent.width }
                    EditMark { x: 188; y: 186 }
                }
                Item {
                    x: parent.width - width - 16
                    y: 30
                    width: 270
                    height: 246

                    Item {
                        id: league
                        objectName: "League"
                        anchors.fill: parent

                        Sprite { objectName: "TierBadgeShadow"; anchors.fill: crest }
                        Sprite { objectName: "TierBadgeDropShadow"; anchors.fill: crest }
                        Sprite { id: crest; objectName: "TierBadge"; x: 35; width: 200; height: 200 }
                        Label { objectName: "LeagueName"; y: 194; width: parent.width; height: 52; size: 40; color: Look.gold }
                    }
                    Well {
                        x: 40
                        y: 26
                        width: 190
                        height: 190
                        radius: 95
                        visible: !league.visible

                        Icon { anchors.centerIn: parent; width: 104; name: "leagues"; tint: Look.line }
                    }
                }
            }
            Tile {
                objectName: "ChangeName"
                height: 116

                Label { objectName: "PlayerName"; anchors { fill: parent; leftMargin: 110; rightMargin: 110 } size: Look.titleType }
                EditMark { x: parent.width - 90; y: 26; width: 64 }
            }
            XpBar { objectName: "XpBar"; width: parent.width }
            Row {
                width: parent.width
                spacing: 14

                Figure { objectName: "GamesPlayed"; textKey: "GAMES_PLAYED" }
                Figure { objectName: "RoundsPlayed"; textKey: "ROUNDS_PLAYED" }
                Figure { objectName: "WinRate"; textKey: "WIN_RATIO" }
            }
            Row {
                spacing: 14

                Button { objectName: "Themes"; width: 457; kind: "gold"; icon: "themes"; textKey: "THEMES" }
                Button { objectName: "Badges"; width: 457; kind: "gold"; icon: "crown"; textKey: "BADGES" }
            }
            StatisticsPanels { objectName: "Panels"; headerHeight: 116 + scroll.spare / 8 }
        }
    }
}
