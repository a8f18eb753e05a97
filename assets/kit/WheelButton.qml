import QtQuick
import Engine
import Kit

// The look of UISpinWheelButtonRenderer: a little wheel, and its name or the time until the next one.
Item {
    readonly property alias offered: button.visible

    width: 410
    height: 150

    ButtonFace {
        id: button
        objectName: "Root"
        anchors.fill: parent
        kind: "plain"
        sound: ""

        Item {
            x: 24
            y: 16
            width: 112
            height: 112
            opacity: button.interactable ? 1 : 0.5

            Sprite { id: disc; anchors { fill: parent; margins: 6 } source: "ui/wheel/disc" }
            Sprite { anchors.fill: parent; source: "ui/wheel/rim" }
            Sprite { x: 41; y: -8; width: 30; height: 41; source: "ui/wheel/pointer" }
        }
        Label {
            objectName: "Caption"
            x: 148
            y: 6
            width: parent.width - x - Look.gap
            height: parent.height - 12
            size: 46
            color: button.colors.text
        }
        Dot { visible: button.interactable; text: "!" }
    }
    Clip {
        name: "Ani_SecondaryButtonAvailable"
        length: 4
        Track { target: disc; property: "rotation"; times: [0.3, 1.8]; values: [0, 360]; ease: "OutCubic" }
    }
    Clip {
        name: "Ani_SecondaryButtonUnavailable"
        Track { target: disc; property: "rotation"; times: [0]; values: [0] }
    }
    Clip {
        name: "Ani_SecondaryButtonPress"
        Track { target: disc; property: "rotation"; times: [0, 0.25]; values: [0, 90] }
    }
}
