import QtQuick
import Engine
import Kit

// The look of UIWelcomeScreen. Children are further buttons beside the one for the rules.
Screen {
    id: screen

    default property alias links: links.data
    readonly property real linkWidth: (links.width + links.spacing) / links.children.length - links.spacing

    // The felt lies as it will under the table, and stays until that takes over.
    Sprite {
        objectName: "Background"
        x: TableLayout.felt.x
        y: TableLayout.felt.y
        width: TableLayout.felt.width
        height: TableLayout.felt.height
        source: "themes/tables/BG00"
        mode: "Crop"
        seenWithin: parent
    }
    Item {
        id: poster
        anchors.horizontalCenter: parent.horizontalCenter
        y: (panel.y - 66 - height) / 2
        width: 1000
        height: 910

        // Faint enough, as the glow is soft enough, to be painted at half the window's resolution. Both reach past
        // the screen's edges.
        Sprite { objectName: "Rays"; x: -50; y: -220; width: 1100; height: 1100; opacity: 0.3; resolution: 0.5; source: "ui/pictures/rays"; seenWithin: screen }
        Sprite { objectName: "Glow"; x: 0; y: -170; width: 1000; height: 1000; opacity: 0.45; resolution: 0.5; source: "ui/pictures/glow"; seenWithin: screen }
        CardFan {
            id: fan
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            width: 320
            cards: ["10S", "JS", "QS", "KS", "AS"]
            step: 14
            reach: 1.5
        }
        ShadowLabel { y: 590; width: parent.width; height: 230; size: 190; color: Look.kinds.gold.top; textKey: "GAME_TITLE" }
        ShadowLabel { y: 820; width: parent.width; height: 76; size: Look.headingType; textKey: "TAGLINE" }
    }
    Panel {
        id: panel
        objectName: "Panel"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 120 + TableLayout.spare / 3 }
        width: 940
        height: 680

        Sprite {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -66
            width: 780
            height: 150
            source: "ui/pictures/ribbon"

            Label { x: 110; y: 8; width: 560; height: 108; size: Look.titleType; color: Look.ink; textKey: "WELCOME" }
        }
        Label { x: Look.padding; y: 100; width: links.width; height: 100; size: 38; textKey: "HOW_TO_PLAY_MSG_1" }
        Row {
            id: links
            x: Look.padding
            y: 206
            width: parent.width - 2 * x
            spacing: Look.gap

            Button { objectName: "HowToPlay"; width: screen.linkWidth; size: 46; kind: "plain"; icon: "help"; textKey: "HOW_TO_PLAY" }
        }
        Label { x: Look.padding; y: 366; width: links.width; height: 100; size: 38; textKey: "HOW_TO_PLAY_MSG_2" }
        Button {
            objectName: "Continue"
            x: Look.padding
            y: 472
            width: links.width
            height: 160
            size: Look.titleType
            icon: "play"
            textKey: "START_GAME"
        }
    }
    Clip {
        name: "Open"
        autoPlay: true
        Track { target: fan; property: "step"; times: [0, 0.5]; values: [0, 14]; ease: "OutBack" }
        Track { target: panel; property: "scale"; times: [0, 0.3]; values: [0.85, 1]; ease: "OutBack" }
        Track { target: poster; property: "opacity"; times: [0, 0.2]; values: [0, 1] }
    }
    Clip {
        name: "Close"
        Track { target: fan; property: "step"; times: [0, 0.3]; values: [14, 0]; ease: "InBack" }
        Track { target: poster; property: "opacity"; times: [0.2, 0.45]; values: [1, 0] }
    }
}
