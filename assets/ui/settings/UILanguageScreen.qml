import QtQuick
import Engine
import Kit

Sheet {
    titleKey: "LANGUAGE"
    panelHeight: Math.min(room, headroom + grid.height + padding)

    ScrollView {
        anchors { fill: parent; rightMargin: -20 }

        Grid {
            id: grid
            objectName: "Languages"

            property Component cell: Tile {
                width: (grid.width - grid.columnSpacing) / 2
                height: 112

                Label {
                    objectName: "Caption"
                    anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
                    color: parent.selected ? Look.gold : Look.cream
                }
            }

            width: parent.width - 20
            columns: 2
            columnSpacing: 16
            rowSpacing: 12
            topPadding: 12
        }
    }
}
