import QtQuick
import Engine
import Kit

Sheet {
    titleKey: "CHANGE_COUNTRY"
    panelWidth: 940

    Icon { x: 8; anchors.verticalCenter: filter.verticalCenter; width: 72; name: "search"; tint: Look.muted }
    TextField { id: filter; objectName: "Filter"; x: 100; y: 8; width: parent.width - x; hintKey: "SEARCH_COUNTRY" }
    Item {
        anchors { left: parent.left; right: parent.right; top: filter.bottom; bottom: done.top; topMargin: Look.gap; bottomMargin: Look.gap }

        RecyclingList {
            objectName: "List"
            anchors.fill: parent
            cellSize: 116
            spacing: 10
            cell: Tile {
                id: row
                sound: ""

                Sprite { objectName: "Flag"; x: 28; anchors.verticalCenter: parent.verticalCenter; width: 84; height: 84 }
                Label {
                    objectName: "Name"
                    anchors { fill: parent; leftMargin: 140; rightMargin: 104; topMargin: 6; bottomMargin: 6 }
                    align: "start"
                    color: row.selected ? Look.kinds.gold.top : Look.cream
                }
                Icon { x: parent.width - 92; anchors.verticalCenter: parent.verticalCenter; visible: row.selected; name: "check"; tint: Look.gold }
            }
        }
        Notice { objectName: "NoResults"; icon: "globe"; textKey: "NO_RESULTS" }
    }
    Button { id: done; objectName: "Continue"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } textKey: "DONE" }
}
