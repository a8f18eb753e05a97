import QtQuick
import Engine
import Kit

// Plain on purpose: it stands for the device's own dialog, not for one of the game's.
Touch {
    anchors.fill: parent

    Plate { anchors.fill: parent; color: Look.dim }
    Plate {
        anchors.centerIn: parent
        width: 920
        height: submit.y + submit.height
        radius: Look.radius
        color: Look.cream

        Label { id: message; objectName: "Message"; x: Look.padding; y: Look.padding; width: parent.width - 2 * x; size: 40; lineHeight: 1.2; align: "start"; color: Look.ink }
        Touch {
            id: submit
            objectName: "Submit"
            y: message.y + message.height + Look.gap
            width: parent.width
            height: 132

            Plate { width: parent.width; height: 2; color: Look.muted }
            Label { objectName: "Caption"; anchors.fill: parent; color: submit.pressed ? Look.ink : Look.line }
        }
    }
}
