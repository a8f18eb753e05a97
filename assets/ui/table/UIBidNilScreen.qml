import QtQuick
import Engine
import Kit

Popup {
    titleKey: "BID_NIL"
    closable: false

    component Outcome: Well {
        property alias icon: mark.name
        property alias textKey: caption.textKey
        property alias part: points.objectName
        property color accent

        width: parent.width
        height: 116

        Icon { id: mark; x: 28; anchors.verticalCenter: parent.verticalCenter; tint: parent.accent }
        Label { id: caption; x: 112; width: 330; height: parent.height; align: "start" }
        Label { id: points; x: 450; width: parent.width - x - 32; height: parent.height; size: 48; align: "end"; color: parent.accent }
    }

    Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 240; height: 240; source: "ui/pictures/nil" }
    Label { objectName: "Message"; width: parent.width }
    Column {
        width: parent.width
        spacing: 14

        Outcome { icon: "check"; textKey: "NIL_MADE"; part: "NilPlus"; accent: Look.green }
        Outcome { icon: "close"; textKey: "NIL_FAILED"; part: "NilMinus"; accent: Look.coral }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Look.gap

        Button { id: cancel; objectName: "Cancel"; width: 408; kind: "plain"; textKey: "BACK" }
        Button { objectName: "Continue"; width: cancel.visible ? 408 : 520; textKey: "CONTINUE" }
    }
}
