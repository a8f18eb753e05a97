import QtQuick
import Engine
import Kit

// The arrow that says which way a rank is heading: up, down, or no arrow at all.
Item {
    id: trend

    property real direction
    property real travel

    width: 44
    height: width

    Icon {
        y: trend.direction * trend.travel
        width: trend.width
        visible: trend.direction !== 0
        rotation: trend.direction < 0 ? 180 : 0
        name: "climb"
        tint: trend.direction < 0 ? Look.coral : Look.green
    }
    Clip {
        name: "Ani_Advancing"
        Track { property: "direction"; times: [0]; values: [1] }
        Track { property: "travel"; times: [0, 0.4]; values: [16, 0]; ease: "OutBack" }
    }
    Clip {
        name: "Ani_Receeding"
        Track { property: "direction"; times: [0]; values: [-1] }
        Track { property: "travel"; times: [0, 0.4]; values: [16, 0]; ease: "OutBack" }
    }
    Clip {
        name: "Ani_Maintaining"
        Track { property: "direction"; times: [0]; values: [0] }
    }
}
