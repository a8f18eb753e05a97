import QtQuick
import Engine
import Kit

// The fortune wheel: the part "Disc" turns, with the children on it, inside a rim of lights and under the pointer.
Item {
    id: wheel

    readonly property int sliceCount: 8
    // Whole turns of a spin, and its seconds.
    property int spinRounds: 4
    property real timeToRotate: 4
    // Each whole number moves the lights on by one bulb.
    property real chase
    property alias hub: hubFace.data
    default property alias slices: disc.data

    width: 900
    height: 900

    Item {
        id: disc
        objectName: "Disc"
        x: 50
        y: 50
        width: 800
        height: 800

        Sprite { anchors.fill: parent; source: "ui/wheel/disc" }
    }
    Sprite { anchors.fill: parent; source: "ui/wheel/rim" }
    Repeater {
        model: 24

        Plate {
            x: 450 + 421 * Math.sin(index * Math.PI / 12) - 11
            y: 450 - 421 * Math.cos(index * Math.PI / 12) - 11
            width: 22
            height: 22
            radius: 11
            color: Look.kinds.gold.edge

            Sprite {
                anchors.centerIn: parent
                width: 68
                height: 68
                opacity: (index + Math.floor(wheel.chase + disc.rotation / 45)) % 2 ? 0.15 : 1
                source: "ui/wheel/bulb"
            }
        }
    }
    Panel {
        id: hubFace
        objectName: "Hub"
        anchors.centerIn: parent
        width: 236
        height: 236
        radius: 118
        borderWidth: 10

        Icon { anchors.centerIn: parent; width: 140; name: "spade"; tint: Look.gold }
    }
    Sprite {
        id: pointer

        // Degrees since the last peg touched it. A peg bends it aside, and it snaps back.
        readonly property real sincePeg: ((disc.rotation + 27) % 45 + 45) % 45

        objectName: "Pointer"
        x: 400
        y: -44
        width: 100
        height: 136
        source: "ui/wheel/pointer"
        transform: Rotation {
            origin { x: 50; y: 46 }
            angle: -26 * Math.max(0, Math.min(pointer.sincePeg / 10, (14 - pointer.sincePeg) / 4))
        }
    }
    Clip {
        name: "Ani_SelectorNotWinning"
        autoPlay: true
        loop: true
        Track { property: "chase"; times: [0, 1.4]; values: [0, 2]; ease: "Linear" }
        Track { target: pointer; property: "scale"; times: [0]; values: [1] }
    }
    Clip {
        name: "Ani_SelectorWinning"
        loop: true
        Track { property: "chase"; times: [0, 0.5]; values: [0, 2]; ease: "Linear" }
        Track { target: pointer; property: "scale"; times: [0, 0.25, 0.5]; values: [1, 1.14, 1]; ease: "InOutSine" }
    }
}
