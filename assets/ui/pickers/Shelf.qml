import QtQuick
import Kit

// A heading over a list that scrolls sideways.
Item {
    property alias titleKey: title.textKey
    property alias listName: list.objectName
    property alias cell: list.cell
    property alias cellSize: list.cellSize
    property alias lanes: list.lanes
    property alias spacing: list.spacing

    width: parent.width

    Label { id: title; x: 8; width: parent.width - 16; height: 66; align: "start"; color: Look.gold }
    RecyclingList { id: list; anchors { fill: parent; topMargin: title.height } horizontal: true }
}
