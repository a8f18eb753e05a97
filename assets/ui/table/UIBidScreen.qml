import QtQuick
import Engine
import Kit

// Lies where the trick will, and dims nothing: the player bids on the hand and on the others' bids. Shown in every
// round, so it is kept rather than made again each time, from the second.
Screen {
    popDelay: 0.25
    keepCached: true
    keepCachedFrom: 2

    Touch {
        id: frame
        x: TableLayout.bidColumn.x
        y: Math.min(TableLayout.trick.y - height / 2 + 20, TableLayout.avatars[0].y - 100 - height)
        width: TableLayout.bidColumn.width
        height: 640

        Plate { y: 12; width: parent.width; height: parent.height; radius: Look.panelRadius; color: Look.shadow }
        Panel { anchors.fill: parent }
        Label { x: 40; y: 22; width: parent.width - 80; height: 120; size: 46; textKey: "BID_QUESTION" }
        Well { x: 16; y: 152; width: parent.width - 32; height: 180 }
        Pager {
            id: bids
            objectName: "Bids"
            x: 16
            y: 152
            width: parent.width - 32
            height: 180
            pitch: 107

            cell: Item {
                id: cell

                property bool selected
                // From the middle of the carousel, in cells.
                readonly property real offset: x / bids.pitch - bids.position
                readonly property real nearness: Math.max(0, 1 - Math.abs(offset))
                // The neighbours make way for the large one in the middle.
                readonly property real room: 20 * (1 - nearness)

                width: bids.pitch
                height: bids.height

                Plate {
                    x: (parent.width - width) / 2 + Math.sign(cell.offset) * cell.room
                    anchors.verticalCenter: parent.verticalCenter
                    width: 148
                    height: width
                    scale: 0.64 + 0.36 * cell.nearness
                    radius: width / 2
                    color: cell.selected ? Look.kinds.gold.top : Look.kinds.plain.top
                    bottomColor: cell.selected ? Look.kinds.gold.bottom : Look.kinds.plain.bottom
                    borderWidth: cell.selected ? 6 : 0
                    borderColor: Look.cream

                    Label {
                        objectName: "Amount"
                        anchors { fill: parent; margins: 16 }
                        size: 88
                        wrapMode: Text.NoWrap
                        color: cell.selected ? Look.ink : Look.cream
                    }
                }
                Sparkles {
                    objectName: "Sparkles"
                    anchors.centerIn: parent
                    visible: cell.selected
                    count: 8
                    reach: 150
                    fall: 20
                    size: 30
                    seconds: 0.6
                }
            }
        }
        IconButton { objectName: "Previous"; x: 24; y: 346; icon: "back" }
        Label {
            id: total
            objectName: "TeamTotal"
            x: 146
            y: 346
            width: parent.width - 2 * x
            height: 110
            wrapMode: Text.NoWrap
            color: Look.gold
        }
        IconButton { objectName: "Next"; x: parent.width - width - 24; y: 346; icon: "next" }
        Button { objectName: "Confirm"; x: 24; y: 482; width: parent.width - 48; textKey: "PLACE_BID" }
        // The numbers are filled in a moment after the panel opens, and fade in rather than appear at once.
        Clip {
            name: "ShowBids"
            Track { target: bids; property: "opacity"; times: [0, 0.15]; values: [0, 1]; ease: "Linear" }
            Track { target: total; property: "opacity"; times: [0, 0.15]; values: [0, 1]; ease: "Linear" }
        }
    }
    Clip {
        name: "Open"
        autoPlay: true
        Track { target: frame; property: "scale"; times: [0, 0.25]; values: [0.8, 1]; ease: "OutBack" }
        Track { property: "opacity"; times: [0, 0.14]; values: [0, 1] }
        Track { target: bids; property: "opacity"; times: [0]; values: [0] }
        Track { target: total; property: "opacity"; times: [0]; values: [0] }
    }
    Clip {
        name: "Close"
        Track { target: frame; property: "scale"; times: [0, 0.2]; values: [1, 0.85]; ease: "InBack" }
        Track { property: "opacity"; times: [0, 0.2]; values: [1, 0]; ease: "InQuad" }
    }
}
