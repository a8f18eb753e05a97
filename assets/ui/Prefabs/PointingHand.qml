import QtQuick
import Engine
import Kit

Item {
    anchors.fill: parent

    // Its centre is where the fingertip lands.
    Item {
        objectName: "Hand"

        Item {
            id: arm

            // How far the finger is drawn back.
            property real lift

            Sprite { x: -76; y: arm.lift - 10; width: 180; height: 180; source: "ui/pictures/pointing-hand" }
        }
        Clip {
            name: "Ani_PointingHandNormal"
            loop: true
            Track { target: arm; property: "rotation"; times: [0]; values: [0] }
            Track { target: arm; property: "lift"; times: [0, 0.45, 0.9]; values: [40, 0, 40]; ease: "InOutSine" }
        }
        Clip {
            name: "Ani_PointingHandDiagonalLeft"
            loop: true
            Track { target: arm; property: "rotation"; times: [0]; values: [-40] }
            Track { target: arm; property: "lift"; times: [0, 0.45, 0.9]; values: [40, 0, 40]; ease: "InOutSine" }
        }
        Clip {
            name: "Ani_PointingHandDiagonalRight"
            loop: true
            Track { target: arm; property: "rotation"; times: [0]; values: [40] }
            Track { target: arm; property: "lift"; times: [0, 0.45, 0.9]; values: [40, 0, 40]; ease: "InOutSine" }
        }
    }
}
