import QtQuick
import Engine
import Kit

Sheet {
    titleKey: "MY_COLLECTION"
    panelHeight: Math.min(room, 1360)

    RecyclingList {
        objectName: "Grid"
        anchors { fill: parent; topMargin: 16 }
        lanes: 3
        cellSize: 330
        spacing: 16
        cell: Plate {
            radius: Look.radius
            color: Qt.lighter(Look.row, 1.12)
            bottomColor: Look.row

            Sprite { objectName: "Badge"; anchors.horizontalCenter: parent.horizontalCenter; y: 18; width: 236; height: 236 }
            Label { objectName: "Date"; x: 12; y: 258; width: parent.width - 24; height: 56; size: Look.smallType }
        }
    }
    Column {
        objectName: "NoBadges"
        anchors.centerIn: parent
        width: parent.width - 2 * Look.padding
        spacing: Look.padding

        Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 360; height: 360; opacity: 0.55; source: "game/badges/Default" }
        Label { width: parent.width; size: 48; textKey: "NO_BADGES_MSG" }
    }
}
