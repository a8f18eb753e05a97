import QtQuick
import Engine
import Kit

// A sword sweeps across a card and leaves a bright cut. The three clips cut in three directions, one after another.
Item {
    id: effect

    // From 0, before the blow, to 1, when the cut has faded.
    property real progress: 0
    readonly property real sweep: Math.min(1, progress / 0.45)

    Item {
        id: stroke

        visible: effect.progress > 0

        Plate {
            x: -150
            y: -height / 2
            width: 300
            transform: Scale { xScale: effect.sweep }
            height: 12
            radius: 6
            color: Look.cream
            borderColor: Look.gold
            borderWidth: 3
            opacity: Math.min(1, 3 * (1 - effect.progress))
        }
        Sprite {
            x: -300 + 330 * effect.sweep
            y: -60
            width: 240
            height: 240
            rotation: -80 + 70 * effect.sweep
            opacity: Math.min(1, 10 * effect.progress, 3 - 4 * effect.progress)
            source: "ui/pictures/sword"
        }
    }

    Clip {
        name: "Ani_Cut1"
        Track { target: stroke; property: "rotation"; times: [0]; values: [40] }
        Track { property: "progress"; times: [0, 0.6]; values: [0, 1]; ease: "Linear" }
    }
    Clip {
        name: "Ani_Cut2"
        Track { target: stroke; property: "rotation"; times: [0]; values: [-40] }
        Track { property: "progress"; times: [0.08, 0.68]; values: [0, 1]; ease: "Linear" }
    }
    Clip {
        name: "Ani_Cut3"
        Track { target: stroke; property: "rotation"; times: [0]; values: [15] }
        Track { property: "progress"; times: [0.16, 0.76]; values: [0, 1]; ease: "Linear" }
    }
}
