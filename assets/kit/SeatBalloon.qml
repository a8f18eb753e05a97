import QtQuick
import Engine
import Kit

// A seat's speech balloon, for its bid or an emoji. Its tail points back at the avatar.
Item {
    id: balloon

    // From the avatar's centre to its own.
    property point offset

    objectName: "Balloon"
    x: (TableLayout.avatarSize - width) / 2 + offset.x
    y: (TableLayout.avatarSize - height) / 2 + offset.y
    width: 132
    height: width
    visible: false

    Repeater {
        model: [{ drop: 6, tint: Look.shadow }, { drop: 0, tint: Look.cream }]

        Sprite {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: modelData.drop
            width: 180
            height: width
            rotation: Math.atan2(balloon.offset.x, -balloon.offset.y) * 180 / Math.PI
            source: "game/seats/balloon"
            tint: modelData.tint
        }
    }
    Item {
        objectName: "BidText"
        anchors.fill: parent

        Label {
            objectName: "BidAmount"
            anchors.fill: parent
            anchors.bottomMargin: 4
            size: 84
            color: Look.ink
        }
    }
    Item {
        objectName: "NilMarker"
        anchors.fill: parent

        Label {
            objectName: "BidNil"
            anchors.centerIn: parent
            width: 88
            height: 70
            size: Look.headingType
            wrapMode: Text.NoWrap
            color: Look.ink
            textKey: "NIL"
        }
    }
    Sprite {
        objectName: "Emoji"
        anchors.fill: parent
        anchors.margins: 4
    }
}
