import QtQuick
import Engine
import Kit

// The look of UIStatisticsPanels.
Column {
    id: panels

    property alias relaxedOpen: relaxed.open

    component Figures: FoldOut {
        property Component line: Item {
            width: parent.width
            height: 72

            Plate { anchors.fill: parent; visible: parent.y / parent.height % 2 === 1; radius: 18; color: Look.panelLight }
            Label { objectName: "Name"; x: 24; width: parent.width - 240; height: parent.height; size: 40; align: "start" }
            Label { objectName: "Value"; x: parent.width - 204; width: 180; height: parent.height; align: "end"; color: Look.gold }
        }

        headerHeight: 116
    }

    width: parent.width
    spacing: 14

    Figures { id: relaxed; objectName: "RelaxedPanel"; icon: "relaxed"; titleKey: "RELAXED_MODE" }
    Figures { objectName: "CompetitivePanel"; icon: "trophy"; titleKey: "COMPETITIVE_MODE" }
    Figures { objectName: "OnlinePanel"; icon: "online"; titleKey: "ONLINE_MODE" }
    Figures { objectName: "LevelPanel"; icon: "star"; titleKey: "LEVELING" }
}
