import QtQuick
import Engine
import Kit

// What all buttons share: a face with depth that sinks when pressed and greys when disabled. Children go on the face.
Touch {
    id: button

    // One of Look.kinds.
    property string kind: "go"
    property real radius: Look.radius + 6
    readonly property var colors: Look.kinds[interactable ? kind : "off"]
    readonly property int depth: 10
    default property alias content: face.data

    sound: kind === "go" ? "ButtonGreen" : kind === "danger" ? "ButtonRedOrange" : "ButtonNormal"

    Plate {
        y: button.depth
        width: parent.width
        height: parent.height - button.depth
        radius: button.radius
        color: button.colors.edge
    }
    Plate {
        id: face
        y: button.pressed ? button.depth - 2 : 0
        width: parent.width
        height: parent.height - button.depth
        radius: button.radius
        color: button.colors.top
        bottomColor: button.colors.bottom
        borderWidth: 2
        borderColor: "#2effffff"
    }
}
