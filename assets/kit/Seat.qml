import QtQuick
import Engine
import Kit

// One seat: its avatar, ringed in gold on its turn, with its tricks over its bid below.
Item {
    id: place

    property int seat: 1
    readonly property point home: TableLayout.avatars[seat - 1]

    objectName: "Seat" + seat
    x: home.x - width / 2
    y: home.y - height / 2
    width: TableLayout.avatarSize
    height: width

    Plate {
        y: 7
        width: parent.width
        height: width
        radius: width / 2
        color: Look.shadow
    }
    Sprite {
        id: ring

        // Whether it is more than half seen: each clip turns it with its fading, rather than a comparison at every
        // step of it.
        property bool lit

        objectName: "TurnRing"
        anchors.centerIn: parent
        width: parent.width * 1.8
        height: width
        source: "game/seats/turn-ring"
        opacity: 0

        Clip {
            name: "TurnBegins"
            Track { property: "opacity"; times: [0, 0.1]; values: [0, 1] }
            Track { property: "lit"; times: [0, 0.1]; values: [0, 1]; above: 0.5 }
            Track { property: "scale"; times: [0, 0.22]; values: [0.8, 1]; ease: "OutBack" }
        }
        Clip {
            name: "TurnEnds"
            Track { property: "opacity"; times: [0, 0.15]; values: [1, 0] }
            Track { property: "lit"; times: [0, 0.15]; values: [1, 0]; above: 0.5 }
            Track { property: "scale"; times: [0, 0.15]; values: [1, 0.8] }
        }
    }
    Touch {
        id: button
        objectName: "AvatarButton"
        anchors.fill: parent

        Avatar {
            objectName: "Portrait"
            width: parent.width
            scale: button.pressed ? 0.94 : 1
            picture: "ui/pictures/mystery-avatar"
        }
    }
    Plate {
        id: counter

        property bool made
        property bool failed
        readonly property var colors: Look.kinds[failed ? "danger" : "go"]

        objectName: "Counter"
        x: (parent.width - width) / 2 + TableLayout.counterOffset.x
        y: (parent.height - height) / 2 + TableLayout.counterOffset.y
        width: 132
        height: 58
        radius: height / 2
        color: made || failed ? colors.bottom : Look.panelLight
        bottomColor: made || failed ? colors.edge : Look.night
        borderWidth: 3
        borderColor: ring.lit ? Look.gold : made ? Look.green : failed ? Look.coral : Look.muted
        visible: false

        Label {
            objectName: "TricksOverBid"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -1
            width: parent.width - 20
            height: 64
            size: 48
            wrapMode: Text.NoWrap
        }
    }
    SeatNilBadge {
        // On the shoulder that the balloon leaves free.
        x: (parent.width - width) / 2 + (place.seat === 2 ? 62 : -62)
        y: -12
    }
    SeatBalloon { offset: TableLayout.balloonOffsets[place.seat - 1] }
}
