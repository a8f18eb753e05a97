import QtQuick
import Engine
import Kit

// One stretch of the road to the daily bonus, with the mark at its end.
Item {
    id: step

    property alias lit: mark.lit

    objectName: "Step"
    width: 184
    height: 84

    Bar {
        id: road
        x: -10
        anchors.verticalCenter: parent.verticalCenter
        width: mark.x + 20
        height: 32
    }
    GoalMark { id: mark; x: step.width - width; width: step.height; icon: "check"; iconTint: Look.line }
    Clip {
        name: "Ani_ProgBarGoalTransition"
        Track { target: road; property: "progress"; times: [0, 0.25]; values: [0, 1] }
        Track { property: "lit"; times: [0.2, 0.5]; values: [0, 1]; ease: "OutBack" }
    }
    Clip {
        name: "Ani_ProgBarGoalReached"
        Track { target: road; property: "progress"; times: [0]; values: [1] }
        Track { property: "lit"; times: [0]; values: [1] }
    }
}
