import QtQuick
import Engine
import Kit

// A row or cell that lies on a panel and can be tapped or marked.
Touch {
    id: tile

    property bool selected

    width: parent.width
    height: 124
    sound: "ButtonNormal"

    Plate {
        anchors.fill: parent
        radius: Look.radius
        color: tile.pressed ? Look.line : Look.row
        borderWidth: tile.selected ? 6 : 0
        borderColor: Look.gold
    }
}
