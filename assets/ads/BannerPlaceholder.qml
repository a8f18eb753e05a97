import QtQuick
import Engine
import Kit

// Stands where a banner would. It takes the taps that land on it and does nothing with them.
Touch {
    id: banner

    property bool atTop
    property bool fullWidth: true
    // Counts the refreshes, each of which brings the next suit.
    property int edition

    x: (Stage.width - width) / 2
    y: atTop ? 0 : Stage.height - height
    width: fullWidth ? Stage.width : 960
    height: Look.banner

    Plate {
        anchors.fill: parent
        color: Look.panel
        bottomColor: Look.night
    }
    Rectangle {
        y: banner.atTop ? parent.height - height : 0
        width: parent.width
        height: 4
        color: Look.line
    }
    Row {
        anchors.centerIn: parent
        spacing: 28

        Plate {
            anchors.verticalCenter: parent.verticalCenter
            width: 92
            height: 92
            radius: 22
            color: Look.row

            Icon {
                anchors.centerIn: parent
                width: 58
                name: ["spade", "heart", "club", "diamond-suit"][banner.edition % 4]
                tint: Look.muted
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter

            Label { width: Math.min(implicitWidth, 780); height: 52; size: 38; wrapMode: Text.NoWrap; textKey: "AD_PLACEHOLDER" }
            Label { width: Math.min(implicitWidth, 780); height: 44; size: 32; wrapMode: Text.NoWrap; color: Look.muted; textKey: "AD_PLACEHOLDER_MSG" }
        }
    }
}
