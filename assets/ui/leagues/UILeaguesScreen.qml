import QtQuick
import Engine
import Kit

Sheet {
    titleKey: "LEAGUES"
    keepCached: true

    Item {
        id: header
        width: parent.width
        height: 250

        Crest { id: crest; y: -4; width: 244 }
        Column {
            anchors { left: crest.right; leftMargin: 20; right: standing.left; rightMargin: 16; verticalCenter: parent.verticalCenter }

            ShadowLabel { objectName: "LeagueName"; width: parent.width; height: 108; size: 84; align: "start"; color: Look.gold; textKey: "LEAGUE" }
            Column {
                objectName: "Timer"
                width: parent.width

                Label { width: parent.width; height: 48; visible: notJoined.visible; size: Look.smallType; align: "start"; textKey: "TIME_TO_JOIN_LEAGUE" }
                Row {
                    spacing: 10

                    Icon { y: 7; width: 42; name: "clock"; tint: Look.muted }
                    Label { objectName: "TimeLeft"; width: parent.parent.width - 52; height: 56; size: Look.smallType; align: "start"; color: Look.muted; wrapMode: Text.NoWrap }
                }
            }
        }
        Well {
            id: standing
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 210
            height: 190

            Label { x: 12; y: 14; width: parent.width - 24; height: 48; size: Look.smallType; color: Look.muted; textKey: "RANK" }
            Label {
                id: rank
                objectName: "Rank"
                x: trend.direction ? 62 : 16
                y: 62
                width: parent.width - x - 16
                height: 112
                size: Look.hugeType
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            Trend { id: trend; objectName: "RankTrend"; x: rank.x + (rank.width - rank.contentWidth) / 2 - width - 4; anchors.verticalCenter: rank.verticalCenter; width: 48 }
        }
    }
    Item {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: footer.top; topMargin: 4; bottomMargin: Look.gap }

        Item {
            id: board
            objectName: "Board"
            anchors.fill: parent

            Row {
                id: zones

                readonly property real noteWidth: up.visible && down.visible ? (board.width - spacing) / 2 : board.width

                spacing: 12

                ZoneNote { id: up; objectName: "TopZone"; width: zones.noteWidth; promoting: true }
                ZoneNote { id: down; objectName: "BottomZone"; width: zones.noteWidth }
            }
            RecyclingList {
                objectName: "List"
                anchors { fill: parent; topMargin: up.visible || down.visible ? up.height + 20 : 0 }
                cellSize: 116
                spacing: 10
                cell: LeagueRow {}
            }
        }
        Notice { objectName: "PleaseWait"; icon: "clock"; textKey: "PLEASE_WAIT" }
        Notice { id: notJoined; objectName: "NotJoined"; icon: "leagues"; textKey: "LEAGUES_PLAY_GAME_MSG" }
    }
    Item {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 132

        IconButton { objectName: "Info"; y: 6; icon: "info" }
        Button { objectName: "Continue"; anchors.horizontalCenter: parent.horizontalCenter; textKey: "CONTINUE" }
        IconButton { objectName: "FindMe"; x: parent.width - width; y: 6; visible: board.visible; icon: "locate" }
    }
}
