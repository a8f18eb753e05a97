import QtQuick
import Engine
import Kit

Screen {
    Sprite {
        objectName: "Felt"
        x: TableLayout.felt.x
        y: TableLayout.felt.y
        width: TableLayout.felt.width
        height: TableLayout.felt.height
        mode: "Crop"
        seenWithin: parent
    }
    Item {
        id: overlay
        objectName: "Overlay"

        // From 0, when the panels are above the screen, to 1.
        property real entrance: 1
        property real reveal: 1

        anchors.fill: parent

        Item {
            id: panels
            y: -(TableLayout.ourPanel.bottom + 20) * (1 - overlay.entrance)
            width: parent.width

            TeamPanel { objectName: "OurPanel"; place: TableLayout.ourPanel; nameKey: "US"; accent: Look.ice; reveal: overlay.reveal }
            TeamPanel { objectName: "TheirPanel"; place: TableLayout.theirPanel; nameKey: "THEM"; accent: Look.coral; reveal: overlay.reveal }
        }
        GameIntro { id: intro; objectName: "Intro"; opacity: 0; visible: opacity > 0 }

        // The places come from TableLayout, so one clip serves all shapes of screen.
        component ShapedClip: Clip {
            property string stem
            property string ending

            name: stem + ending
            aliases: [stem + "_16x9" + ending, stem + "_4x3" + ending]
        }

        ShapedClip {
            stem: "Ani_GameStartPt1"
            Track { target: intro; property: "weekly"; times: [0]; values: [false] }
            // Gone before the deal, which starts from the middle a second in; the clip keeps its length.
            Track { target: intro; property: "opacity"; times: [0, 0.15, 0.75, 0.95, 1.6]; values: [0, 1, 1, 0, 0] }
            Track { target: intro; property: "arrival"; times: [0.05, 0.45]; values: [0, 1]; ease: "OutBack" }
            Track { property: "entrance"; times: [0]; values: [0] }
        }
        ShapedClip {
            stem: "Ani_GameStartPt1"
            ending: "WeeklyChallenge"
            Track { target: intro; property: "weekly"; times: [0]; values: [true] }
            Track { target: intro; property: "opacity"; times: [0, 0.15, 0.75, 0.95, 2.4]; values: [0, 1, 1, 0, 0] }
            Track { target: intro; property: "arrival"; times: [0.05, 0.45]; values: [0, 1]; ease: "OutBack" }
            Track { property: "entrance"; times: [0]; values: [0] }
        }
        ShapedClip {
            stem: "Ani_GameStartPt2"
            Track { property: "entrance"; times: [0, 0.45]; values: [0, 1]; ease: "OutBack" }
        }
        // A nod of the panels, which also puts them in place when there was no intro.
        ShapedClip {
            stem: "Ani_GameStartPt3"
            Track { target: intro; property: "opacity"; times: [0]; values: [0] }
            Track { property: "entrance"; times: [0, 0.12, 0.35]; values: [1, 1.05, 1] }
        }
        ShapedClip {
            stem: "Ani_CollectingBids"
            Track { property: "entrance"; times: [0]; values: [1] }
            Track { property: "reveal"; times: [0, 0.35]; values: [0, 1]; ease: "OutBack" }
        }
    }
    Seats { objectName: "Seats" }
    TableButtons { objectName: "Buttons" }
    Ribbon {
        objectName: "SpadesBroken"
        y: TableLayout.avatars[0].y - 110 - height / 2
        visible: false
        textKey: "SPADES_BROKEN"

        Clip {
            name: "Ani_SpadesBroken_2D"
            Track { property: "scale"; times: [0.2, 0.5]; values: [0, 0.9]; ease: "OutBack" }
            Track { property: "opacity"; times: [1.15, 1.4]; values: [1, 0] }
        }
    }
    RoundCompleteBanner { objectName: "RoundComplete" }
    Touch { objectName: "Blocker"; anchors.fill: parent }
}
