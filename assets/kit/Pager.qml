import QtQuick
import Engine

// The look of a Pager: a row of pages, each `pitch` wide, that snaps to the one in the middle. The pages are its
// children, or instances of `cell`.
Touch {
    id: pager

    property real pitch: width
    property Component cell
    // In pages; between two of them while it moves.
    property real position
    default property alias pages: strip.data

    clip: true

    Row {
        id: strip
        objectName: "Strip"
        x: (pager.width - pager.pitch) / 2 - pager.position * pager.pitch
        height: pager.height
    }
}
