import QtQuick
import Engine
import Kit

// The look of a UIFoldOut: a section of a scrolling column, whose children stand under its header while it is open.
Item {
    id: section

    property alias icon: mark.name
    property alias titleKey: title.textKey
    property alias headerHeight: header.height
    property bool open
    // From the top of what scrolls.
    readonly property real offset: y + parent.y
    default property alias rows: column.data

    width: parent.width
    height: header.height + (open ? column.height + 24 : 0)

    Well { anchors.fill: parent; visible: section.open }
    Tile {
        id: header
        objectName: "Header"

        Icon { id: mark; x: 32; anchors.verticalCenter: parent.verticalCenter; width: 72; tint: Look.gold }
        Label { id: title; x: 132; width: parent.width - 250; height: parent.height; size: Look.headingType; align: "start" }
        Icon {
            x: parent.width - 92
            anchors.verticalCenter: parent.verticalCenter
            name: "down"
            rotation: section.open ? 0 : -90
            tint: section.open ? Look.gold : Look.muted
        }
    }
    Column {
        id: column
        objectName: "Rows"
        x: 12
        y: header.height + 12
        width: parent.width - 24
        visible: section.open
    }
}
