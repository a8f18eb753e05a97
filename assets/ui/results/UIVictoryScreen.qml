import QtQuick
import Engine
import Kit

// The trophy springs up in a burst of light, a royal run of spades fans out behind it, and the winners take a bow.
Screen {
    id: screen

    property real fan
    // What the clips fade; while the dimming is held, only the celebration fades, down to the dimmed table.
    property real fade: 1

    sortingOrder: 1000
    opacity: dimHeld ? 1 : fade

    Touch {
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Look.dim; visible: screen.dimHeld }
        Plate { anchors.fill: parent; opacity: celebration.opacity; color: Look.row; bottomColor: Look.night }
    }
    Item {
        id: celebration
        anchors.fill: parent
        opacity: screen.dimHeld ? screen.fade : 1

        Item {
            id: stage
            x: screen.width / 2
            y: (screen.height - Look.banner) / 2 - 70

            Item {
                id: light

                Sprite { id: rays; anchors.centerIn: parent; width: 750; height: 750; scale: 2.2; opacity: 0.7; source: "ui/pictures/rays" }
                Sprite { anchors.centerIn: parent; width: 600; height: 600; scale: 2; opacity: 0.6; source: "ui/pictures/glow" }
            }
            Repeater {
                model: ["10S", "JS", "QS", "KS", "AS"]

                Item {
                    y: 260
                    rotation: (index - 2) * 16.5 * screen.fan
                    scale: Math.min(1, screen.fan)

                    CardPicture { x: -width / 2; y: -770; width: 280; card: modelData }
                }
            }
            Sprite { id: trophy; x: -290; y: -290; width: 580; height: 580; transformOrigin: Item.Bottom; source: "ui/pictures/trophy" }
            Sparkles { id: sparks; count: 24; reach: 640; size: 80; seconds: 1.6; visible: false }
            Sprite {
                id: ribbon
                x: -width / 2
                y: 242
                width: 1040
                height: 200
                source: "ui/pictures/ribbon"

                Label { x: 150; y: 8; width: 740; height: 146; size: 116; textKey: "VICTORY"; color: Look.ink }
            }
            TeamFaces { id: winners; x: -width / 2; y: 470; size: 220 }
            Label { id: praise; x: -480; y: 712; width: 960; height: 90; size: Look.titleType; textKey: "CONGRATULATIONS" }
            Clip {
                name: "Celebrate"
                autoPlay: true
                Track { target: light; property: "scale"; times: [0.1, 0.8]; values: [0, 1] }
                Track { target: rays; property: "rotation"; times: [0, 4]; values: [0, 50]; ease: "Linear" }
                Track { target: trophy; property: "scale"; times: [0.1, 0.6]; values: [0, 1]; ease: "OutBack" }
                Track { target: trophy; property: "rotation"; times: [1.7, 1.85, 2.05, 2.25, 2.4]; values: [0, -4, 4, -2, 0]; ease: "InOutSine" }
                Track { target: sparks; property: "visible"; times: [0, 0.4]; values: [false, true] }
                Track { target: screen; property: "fan"; times: [0.4, 1]; values: [0, 1]; ease: "OutBack" }
                Track { target: ribbon; property: "scale"; times: [0.35, 0.75]; values: [0, 1]; ease: "OutBack" }
                Track { target: winners; property: "scale"; times: [0.75, 1.15]; values: [0, 1]; ease: "OutBack" }
                Track { target: praise; property: "opacity"; times: [1, 1.4]; values: [0, 1] }
            }
        }
        Confetti { anchors.fill: parent }
    }
    Clip {
        name: "Open"
        autoPlay: true
        Track { property: "fade"; times: [0, 0.2]; values: [0, 1] }
    }
    Clip {
        name: "Close"
        Track { target: stage; property: "scale"; times: [0, 0.4]; values: [1, 0]; ease: "InBack" }
        Track { property: "fade"; times: [0.25, 0.5]; values: [1, 0] }
    }
}
