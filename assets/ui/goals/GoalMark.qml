import QtQuick
import Engine
import Kit

// An empty socket into which a green check mark springs.
Plate {
    id: mark

    property real lit
    property alias icon: waiting.name
    property alias iconTint: waiting.tint

    height: width
    radius: width / 2
    color: Look.night
    borderWidth: Look.edge
    borderColor: Look.line

    Icon { id: waiting; anchors.centerIn: parent; width: mark.width * 0.56; tint: Look.gold }
    Plate {
        anchors.fill: parent
        visible: mark.lit > 0
        scale: mark.lit
        radius: width / 2
        color: Qt.lighter(Look.kinds.go.top, 1.2)
        bottomColor: Look.kinds.go.bottom
        borderWidth: Look.edge
        borderColor: Look.green

        Icon { anchors.centerIn: parent; width: mark.width * 0.62; name: "check" }
    }
}
