import QtQuick
import Engine
import Kit

// The wand circles over your partner's cards and strikes them. The clip plays at double speed, and the cards turn
// over when it has reached 2.15.
Item {
    Sprite { id: flash; anchors.centerIn: parent; width: 640; height: 640; resolution: 0.5; source: "ui/pictures/glow" }
    Item {
        id: grip

        Sprite { x: -250; y: -250; width: 300; height: 300; flipped: true; source: "ui/pictures/wand" }
    }
    Sparkles { id: trail; x: grip.x - 130; y: grip.y - 150; visible: false; count: 9; reach: 150; seconds: 0.8; colors: [Look.ice, Look.cream] }
    Sparkles { id: burst; visible: false; count: 20; reach: 420; size: 58; seconds: 0.55; colors: [Look.gold, Look.cream, Look.ice] }

    Clip {
        name: "Ani_MagicWandAppearing"
        Track { target: grip; property: "scale"; times: [0, 0.5]; values: [0, 1]; ease: "OutBack" }
        Track { target: grip; property: "x"; times: [0, 0.5, 1.1, 1.75, 2.15]; values: [380, 300, 20, 260, 190]; ease: "InOutSine" }
        Track { target: grip; property: "y"; times: [0, 0.5, 0.8, 1.4, 1.8, 2.15]; values: [420, 230, 170, 250, 150, 110]; ease: "InOutSine" }
        Track { target: grip; property: "rotation"; times: [0, 0.5, 1.1, 1.9, 2.15, 2.6]; values: [30, 10, -12, 42, -22, -8]; ease: "InOutQuad" }
        Track { target: grip; property: "opacity"; times: [0, 2.6, 3.1]; values: [1, 1, 0] }
        Track { target: trail; property: "visible"; times: [0, 0.4]; values: [false, true] }
        Track { target: burst; property: "visible"; times: [0, 2.15]; values: [false, true] }
        Track { target: flash; property: "scale"; times: [2.1, 2.6]; values: [0, 1.3] }
        Track { target: flash; property: "opacity"; times: [2.3, 3.3]; values: [1, 0] }
    }
}
