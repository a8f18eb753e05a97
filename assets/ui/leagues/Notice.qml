import QtQuick
import Kit

// Takes the place of a list that has nothing to show.
Well {
    property alias icon: mark.name
    property alias textKey: message.textKey

    anchors.fill: parent

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Look.padding
        spacing: Look.padding

        Icon { id: mark; anchors.horizontalCenter: parent.horizontalCenter; width: 220; tint: Look.gold }
        Label { id: message; width: parent.width; size: Look.headingType }
    }
}
