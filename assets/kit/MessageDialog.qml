import QtQuick
import Engine
import Kit

// The look of UIMessageScreen, with an optional picture. It has no close button, since most askers wait for an answer.
Popup {
    id: dialog

    property string picture
    property string acceptKind: "go"

    closable: false

    Sprite {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 240
        height: 240
        visible: !!dialog.picture
        source: dialog.picture
    }
    Label {
        objectName: "Message"
        width: parent.width
        topPadding: 16
        bottomPadding: 16
        size: 48
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Look.gap

        Button { id: cancel; objectName: "Cancel"; width: 408; kind: "plain" }
        Button { objectName: "Accept"; width: cancel.visible ? 408 : 520; kind: dialog.acceptKind }
    }
}
