import QtQuick
import Engine
import Kit

// The look of UIRoundCompleteBanner. Its shadow stays to the end, for the round's results take it over.
Item {
    anchors.fill: parent
    visible: false

    Rectangle { anchors.fill: parent; color: Look.shadow }
    TableBand {
        id: band
        y: TableLayout.trick.y - height / 2
        height: 380

        Item {
            anchors { fill: parent; margins: Look.edge + 2 }
            clip: true

            Sprite {
                id: rays
                anchors.centerIn: parent
                width: 900
                height: 900
                resolution: 0.5
                opacity: 0.35
                source: "ui/pictures/rays"
            }
        }
        Sparkles { anchors.centerIn: prize; count: 18; reach: 460; size: 56; seconds: 1.3 }
        Ribbon { id: ribbon; y: -70; textKey: "ROUND_COMPLETE" }
        Amount { id: prize; objectName: "Prize"; x: (parent.width - width) / 2; y: 116; size: 130; color: Look.ice }
    }
    DiamondsBar { id: balance; objectName: "Diamonds"; x: TableLayout.ourPanel.x + 10; y: TableLayout.ourPanel.y + 20 }
    Clip {
        name: "Open"
        autoPlay: true
        Track { property: "opacity"; times: [0, 0.2]; values: [0, 1] }
        Track { target: band; property: "x"; times: [0, 0.3]; values: [-1440, 0]; ease: "OutCubic" }
        Track { target: ribbon; property: "scale"; times: [0.15, 0.45]; values: [0, 1]; ease: "OutBack" }
        Track { target: prize; property: "scale"; times: [0.35, 0.7]; values: [0, 1]; ease: "OutBack" }
        Track { target: balance; property: "scale"; times: [0.3, 0.6]; values: [0, 1]; ease: "OutBack" }
        Track { target: rays; property: "rotation"; times: [0, 4]; values: [0, 40]; ease: "Linear" }
    }
    Clip {
        name: "Close"
        Track { target: band; property: "x"; times: [0.3, 0.7]; values: [0, 1440]; ease: "InCubic" }
        Track { target: balance; property: "scale"; times: [0.4, 0.7]; values: [1, 0]; ease: "InBack" }
    }
}
