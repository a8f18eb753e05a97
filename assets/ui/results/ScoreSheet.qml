import QtQuick
import Engine
import Kit

// The look of UIScoreSheet: the names of the rows, and a card of figures for each team.
Item {
    id: sheet

    property bool showsPoints: true
    property bool showsBags: true
    property real rowHeight: 88
    readonly property real totalHeight: rowHeight + 36
    readonly property real cardWidth: 244

    component Heading: Item {
        property alias textKey: caption.textKey
        property alias picture: mark.source

        width: parent.width

        Rectangle { width: parent.width; height: 2; color: Look.line; opacity: 0.7 }
        Sprite { id: mark; anchors.verticalCenter: parent.verticalCenter; width: 56; height: 56 }
        Label { id: caption; x: 72; y: 4; width: parent.parent.room - x; height: parent.height - 8; size: 40; align: "start" }
    }
    // Gains are green and losses coral, and a nought steps back.
    component Figure: Label {
        width: parent.width
        size: Look.headingType
        wrapMode: Text.NoWrap
        color: text.startsWith("+") ? Look.green : text.startsWith("-") ? Look.coral : text === "0" ? Look.muted : Look.cream
    }

    objectName: "ScoreSheet"
    width: parent.width
    height: headings.y + headings.height

    Sprite { x: (headings.room - width) / 2; y: 4; width: 168; height: 168; source: "ui/pictures/logo" }
    Column {
        id: headings

        readonly property real room: sheet.width - 2 * sheet.cardWidth - 28

        y: 190
        width: parent.width

        Heading { height: sheet.rowHeight; visible: sheet.showsPoints; textKey: "POINTS"; picture: "ui/icons/cards" }
        Heading { height: sheet.rowHeight; visible: sheet.showsPoints; textKey: "NIL"; picture: "ui/pictures/nil" }
        Heading { height: sheet.rowHeight; visible: sheet.showsBags; textKey: "BAGS"; picture: "ui/pictures/sandbag" }
        Heading { height: sheet.rowHeight; visible: sheet.showsBags; textKey: "BAG_PENALTY"; picture: "ui/icons/bag" }
        Item {
            width: parent.width
            height: sheet.totalHeight

            Rectangle { width: parent.width; height: 3; color: Look.gold }
            Label { y: 8; width: headings.room; height: parent.height - 16; size: Look.titleType; align: "start"; textKey: "TOTAL"; color: Look.gold }
        }
    }
    Repeater {
        model: 2

        TeamCard {
            x: sheet.width - (2 - index) * (width + 16) + 16
            width: sheet.cardWidth
            height: sheet.height
            ours: index === 0

            Column {
                y: headings.y
                width: parent.width

                Figure { objectName: "RoundPoints"; height: sheet.rowHeight; visible: sheet.showsPoints }
                Figure { objectName: "NilPoints"; height: sheet.rowHeight; visible: sheet.showsPoints }
                Figure { objectName: "Bags"; height: sheet.rowHeight; visible: sheet.showsBags }
                Figure { objectName: "BagsPenalty"; height: sheet.rowHeight; visible: sheet.showsBags }
                ShadowLabel { objectName: "TotalPoints"; width: parent.width; height: sheet.totalHeight; size: 80; wrapMode: Text.NoWrap }
            }
        }
    }
}
