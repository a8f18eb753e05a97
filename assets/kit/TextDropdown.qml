import QtQuick
import Kit

// The look of UIDropdown.
Item {
    id: dropdown

    property Component list: Column { y: dropdown.height; width: dropdown.width }
    property Component option: Tile {
        objectName: "Option"
        width: dropdown.width

        Label { objectName: "Caption"; anchors { fill: parent; margins: Look.gap } }
    }

    width: 520
    height: 132

    Button { objectName: "Toggle"; anchors.fill: parent; kind: "plain"; icon: "down" }
}
