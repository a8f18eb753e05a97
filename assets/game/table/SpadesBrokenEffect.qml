import QtQuick
import Engine
import Kit

// A spade lands on the trick, shudders and breaks in two.
Item {
    id: effect

    property real split: 0

    Sprite { id: glow; anchors.centerIn: parent; width: 720; height: 720; resolution: 0.5; source: "ui/pictures/glow" }
    Item {
        id: spade

        Repeater {
            model: [-1, 1]

            Sprite {
                x: -width / 2 + modelData * 46 * effect.split
                y: -height / 2 + 14 * effect.split
                width: 340
                height: 340
                rotation: modelData * 13 * effect.split
                source: modelData < 0 ? "game/table/spade-left" : "game/table/spade-right"
            }
        }
    }
    Sparkles { id: shards; visible: false; count: 16; reach: 340; size: 56; seconds: 0.75 }

    Clip {
        name: "Ani_SpadesBroken_3D"
        Track { target: spade; property: "scale"; times: [0, 0.28]; values: [0.2, 1]; ease: "OutBack" }
        Track { target: spade; property: "rotation"; times: [0.28, 0.33, 0.38, 0.43, 0.48]; values: [0, -6, 6, -4, 0] }
        Track { property: "split"; times: [0.48, 0.8]; values: [0, 1]; ease: "OutCubic" }
        Track { target: glow; property: "scale"; times: [0, 0.48, 0.62, 1.25]; values: [0, 0.6, 1.1, 0.9] }
        Track { target: shards; property: "visible"; times: [0, 0.48]; values: [false, true] }
        Track { property: "opacity"; times: [0, 0.1, 1, 1.25]; values: [0, 1, 1, 0] }
    }
}
