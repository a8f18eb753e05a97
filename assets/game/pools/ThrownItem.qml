import QtQuick
import Engine
import Kit

// What the thrown items share: a picture that flies, and a splash that lands, slides down and fades among droplets.
Item {
    id: item

    property alias picture: image.source
    property alias splash: splash.source
    property alias dropPicture: drops.picture
    property alias dropColors: drops.colors
    property alias dropFall: drops.fall
    property real splashSize: 200
    property real slide: 26
    property string hitClip
    property string hitSound

    width: 160
    height: 160

    Sprite {
        id: image
        objectName: "Image"
        anchors.centerIn: parent
        width: 130
        height: width
    }
    Item {
        objectName: "HitEffect"
        anchors.fill: parent
        visible: false

        Sprite {
            id: splash
            anchors.centerIn: parent
            width: item.splashSize
            height: width
            opacity: 0
        }
        Sparkles {
            id: drops
            anchors.centerIn: parent
            reach: 170
            fall: 110
            size: 30
            picture: "game/seats/drop"
        }
    }
    Clip {
        name: item.hitClip
        Track { target: splash; property: "scale"; times: [0, 0.16]; values: [0.45, 1]; ease: "OutBack" }
        Track { target: splash; property: "opacity"; times: [0, 0.85, 1.2]; values: [1, 1, 0] }
        Track { target: splash; property: "anchors.verticalCenterOffset"; times: [0.2, 1.2]; values: [0, item.slide]; ease: "InQuad" }
    }
}
