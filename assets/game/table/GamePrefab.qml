import QtQuick
import Engine
import Kit

// The table: the deck, each seat's hand and place in the trick in the order of the seats, and the effects.
Item {
    id: table

    readonly property real botScale: 0.56
    // From a bot's card's centre to its end that points at the table.
    readonly property real botTip: TableLayout.card.height * botScale / 2
    readonly property real sideReach: TableLayout.byShape(170, 160, 180)

    anchors.fill: parent

    Item {
        objectName: "Deck"
        readonly property real cardScale: TableLayout.trickScale
        x: TableLayout.trick.x
        y: TableLayout.trick.y
    }
    Repeater {
        model: 4

        Item {
            objectName: "Slot"
            readonly property real cardScale: TableLayout.trickScale
            x: TableLayout.slots[index].x
            y: TableLayout.slots[index].y
        }
    }

    Item {
        objectName: "Hand"

        HandCurve {
            objectName: "Curve"
            centre: Qt.point(TableLayout.middle, TableLayout.handY)
            reach: Qt.point(TableLayout.handReach, 0)
            drop: TableLayout.handDrop
        }
    }
    Item {
        objectName: "Hand"

        HandCurve {
            objectName: "Curve"
            centre: Qt.point(TableLayout.sideHandDepth - table.botTip, TableLayout.trick.y)
            reach: Qt.point(0, -table.sideReach)
            cardScale: table.botScale
        }
    }
    Item {
        objectName: "Hand"
        // In table units: the height to which the cards slide before the wand turns them over.
        readonly property real preRevealPosition: reveal.tableY(TableLayout.revealY)

        HandCurve {
            objectName: "Curve"
            centre: Qt.point(TableLayout.middle, TableLayout.topHandDepth - table.botTip)
            reach: Qt.point(Math.min(170, TableLayout.theirPanel.x - TableLayout.middle - 76), 0)
            drop: -10
            cardScale: table.botScale
        }
        HandCurve {
            id: reveal
            objectName: "RevealCurve"
            centre: Qt.point(TableLayout.middle, TableLayout.revealY)
            reach: Qt.point(TableLayout.byShape(400, 370, 370), 0)
            drop: 22
            cardScale: 0.7
        }
    }
    Item {
        objectName: "Hand"

        HandCurve {
            objectName: "Curve"
            centre: Qt.point(Stage.width - TableLayout.sideHandDepth + table.botTip, TableLayout.trick.y)
            reach: Qt.point(0, table.sideReach)
            cardScale: table.botScale
        }
    }

    SpadesBrokenEffect { objectName: "SpadesBroken"; x: TableLayout.trick.x; y: TableLayout.trick.y; visible: false }
    MagicWandEffect { objectName: "MagicWand"; x: TableLayout.middle; y: TableLayout.revealY; visible: false }
    SwordEffect { objectName: "Sword"; visible: false }
    SwordEffect { objectName: "Sword"; visible: false }
    SwordEffect { objectName: "Sword"; visible: false }
}
