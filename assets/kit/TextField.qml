import QtQuick
import Engine
import Kit

// One line of typed text, with a hint while it is empty.
Plate {
    id: field

    property alias text: input.text
    property alias hintKey: hint.textKey
    property alias maximumLength: input.maximumLength
    property alias readOnly: input.readOnly
    property bool secret

    width: parent.width
    height: 120
    radius: Look.radius
    color: Look.night
    borderWidth: Look.edge
    borderColor: input.activeFocus ? Look.gold : Look.line

    Label {
        id: hint
        objectName: "Hint"
        anchors.fill: input
        visible: !input.text
        align: "start"
        color: Look.muted
    }
    TextInput {
        id: input
        objectName: "Input"
        anchors { fill: parent; leftMargin: 32; rightMargin: 32 }
        clip: true
        color: Look.cream
        selectionColor: Look.line
        font { family: Stage.fontFamily; bold: true; pixelSize: Look.headingType }
        verticalAlignment: TextInput.AlignVCenter
        echoMode: field.secret ? TextInput.Password : TextInput.Normal
        maximumLength: 200
    }
}
