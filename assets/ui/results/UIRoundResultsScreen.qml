import QtQuick
import Kit

// Shown after every round, so it is kept rather than made again each time.
Popup {
    closable: false
    keepCached: true
    panelWidth: 980
    spacing: 32

    ScoreSheet { rowHeight: 100 }
    Label { objectName: "Message"; width: parent.width; color: Look.muted }
    Item {
        width: parent.width
        height: 132

        IconButton { objectName: "Menu"; y: 6; icon: "menu" }
        Button { objectName: "Continue"; anchors.horizontalCenter: parent.horizontalCenter; width: 580; textKey: "NEXT_ROUND" }
    }
}
