import QtQuick
import Engine
import Kit

// A line of the leaderboard: a player, or the edge of a zone.
Item {
    Tile {
        id: player
        objectName: "Player"
        height: parent.height

        Plate { anchors.fill: parent; visible: player.selected; radius: Look.radius; color: Qt.alpha(Look.ice, 0.14) }
        Trend { objectName: "Trend"; x: 14; anchors.verticalCenter: parent.verticalCenter; width: 36 }
        Label { objectName: "Place"; x: 50; width: 84; height: parent.height; wrapMode: Text.NoWrap; elide: Text.ElideRight }
        Avatar {
            id: avatar
            objectName: "Avatar"
            x: 140
            anchors.verticalCenter: parent.verticalCenter
            width: 98
        }
        Sprite { id: flag; objectName: "Flag"; x: avatar.x + avatar.width + 14; anchors.verticalCenter: parent.verticalCenter; width: 54; height: 54 }
        Label {
            objectName: "UserName"
            anchors { left: flag.right; leftMargin: 14; right: prize.visible ? prize.left : points.left; rightMargin: 14 }
            height: parent.height
            clip: true
            size: 40
            minimumPixelSize: 32
            align: "start"
            color: player.selected ? Look.kinds.gold.top : Look.cream
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        Amount {
            id: prize
            objectName: "Prize"
            anchors { right: points.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
            size: 34
            color: Look.kinds.gold.top
            picture: "ui/pictures/star"
        }
        Well {
            id: points
            anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
            width: 132
            height: 76

            Label {
                objectName: "Points"
                anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
        }
    }
    Item {
        id: separator
        objectName: "Separator"

        property bool promoting
        readonly property color hue: promoting ? Look.green : Look.coral
        readonly property real wing: (width - message.contentWidth) / 2 - Look.gap

        anchors.fill: parent

        Label { id: message; objectName: "Message"; anchors { fill: parent; leftMargin: 110; rightMargin: 110 } size: 40; color: separator.hue }
        Repeater {
            model: 2

            Item {
                x: index ? separator.width - width : 0
                width: separator.wing
                height: separator.height

                Plate { x: index ? 64 : 8; y: parent.height / 2 - 3; width: parent.width - 72; height: 6; radius: 3; color: separator.hue }
                Trend { x: index ? 0 : parent.width - width; anchors.verticalCenter: parent.verticalCenter; direction: separator.promoting ? 1 : -1 }
            }
        }
    }
}
