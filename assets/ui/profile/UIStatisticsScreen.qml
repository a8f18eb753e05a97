import QtQuick
import Kit

Sheet {
    titleKey: "STATISTICS"
    panelHeight: Math.min(room, headroom + panels.height + padding)
    keepCached: true

    ScrollView {
        objectName: "Scroll"
        anchors { fill: parent; rightMargin: -20 }

        StatisticsPanels { id: panels; objectName: "Panels"; width: parent.width - 20; relaxedOpen: true }
    }
}
