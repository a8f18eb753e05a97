import QtQuick

// The look of UIStatisticsPanels.
Column {
    property alias relaxedOpen: relaxed.open
    property real headerHeight: 116

    width: parent.width
    spacing: 14

    StatisticsPanel { id: relaxed; objectName: "RelaxedPanel"; icon: "relaxed"; titleKey: "RELAXED_MODE" }
    StatisticsPanel { objectName: "CompetitivePanel"; icon: "trophy"; titleKey: "COMPETITIVE_MODE" }
    StatisticsPanel { objectName: "OnlinePanel"; icon: "online"; titleKey: "ONLINE_MODE" }
    StatisticsPanel { objectName: "LevelPanel"; icon: "star"; titleKey: "LEVELING" }
}
