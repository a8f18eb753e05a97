import QtQuick
import Engine
import Kit

// Its words are for developers alone: they come from the code, untranslated.
Item {
    id: root

    readonly property real cellWidth: (sections.width - Look.gap) / 2

    property Component section: Column {
        width: sections.width
        spacing: 12

        Label { objectName: "Category"; x: 8; width: parent.width - 16; height: 64; align: "start"; color: Look.gold }
        Grid { objectName: "Entries"; columns: 2; spacing: Look.gap }
    }
    property Component action: Button { width: root.cellWidth; height: 124; size: Look.smallType; kind: "plain" }
    property Component value: Well {
        width: root.cellWidth
        height: 124

        Label { objectName: "Caption"; x: 28; width: 110; height: parent.height; size: Look.smallType; align: "start"; color: Look.muted }
        Label { objectName: "Value"; x: 140; width: parent.width - x - 28; height: parent.height; align: "end"; color: Look.ice }
    }

    anchors.fill: parent

    IconButton { objectName: "Handle"; x: 12; y: parent.height - height - 12; icon: "settings"; kind: "gold" }
    Sheet {
        objectName: "Page"
        panelHeight: Math.min(room, headroom + sections.height + inspector.height + 2 * padding)

        ScrollView {
            width: parent.width
            height: inspector.y - Look.gap

            Column { id: sections; objectName: "Sections"; width: parent.width; spacing: Look.gap }
        }
        Button { id: inspector; objectName: "Inspector"; y: parent.height - height; width: parent.width; icon: "search" }
    }
}
