import QtQuick
import Engine
import Kit

FoldOut {
    // The look of a UIStatisticElement.
    property Component line: Item {
        width: parent.width
        height: 72

        Plate { anchors.fill: parent; visible: parent.y / parent.height % 2 === 1; radius: 18; color: Look.panelLight }
        Label { objectName: "Name"; x: 24; width: parent.width - 240; height: parent.height; size: 40; align: "start" }
        Label { objectName: "Value"; x: parent.width - 204; width: 180; height: parent.height; align: "end"; color: Look.gold }
    }

    headerHeight: parent.headerHeight
}
