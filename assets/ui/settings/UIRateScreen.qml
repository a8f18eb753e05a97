import QtQuick
import Engine
import Kit

Popup {
    titleKey: "RATE_US"

    Column {
        objectName: "RatePanel"
        width: parent.width
        spacing: 28

        Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 260; height: 260; source: "ui/pictures/app-icon" }
        Label { x: 100; width: parent.width - 200; size: 48; textKey: "RATE_US_MSG" }
        Row {
            id: stars
            objectName: "Stars"

            property real rate

            anchors.horizontalCenter: parent.horizontalCenter

            Repeater {
                model: 5

                Touch {
                    objectName: "Star" + (index + 1)
                    width: 164
                    height: 164
                    sound: "ButtonNormal"

                    Sprite {
                        anchors { fill: parent; margins: 8 }
                        scale: parent.pressed ? 0.88 : 1
                        source: index < stars.rate ? "ui/pictures/star" : "ui/pictures/star-empty"
                    }
                }
            }
        }
    }
    Column {
        objectName: "FeedbackPanel"
        width: parent.width
        spacing: 36

        Label { width: parent.width; size: Look.headingType; textKey: "APPRATER_HOW_IMPROVE" }
        Plate {
            objectName: "Feedback"

            property alias text: input.text

            width: parent.width
            height: 440
            radius: Look.radius
            color: Look.night
            borderWidth: Look.edge
            borderColor: input.activeFocus ? Look.gold : Look.line

            Label { x: 32; y: 28; width: page.width; visible: !input.text; align: "start"; color: Look.muted; textKey: "APPRATER_WRITE_MESSAGE" }
            Item {
                id: page
                anchors { fill: parent; margins: 28; leftMargin: 32; rightMargin: 32 }
                clip: true

                TextEdit {
                    id: input
                    objectName: "Input"
                    // Keeps the cursor in sight.
                    y: Math.min(0, page.height - cursorRectangle.y - cursorRectangle.height)
                    width: page.width
                    height: Math.max(page.height, implicitHeight)
                    color: Look.cream
                    selectionColor: Look.line
                    font { family: Stage.fontFamily; bold: true; pixelSize: Look.bodyType }
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                }
            }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Look.gap

        Button { objectName: "NotNow"; width: 408; kind: "plain"; textKey: "NOT_NOW" }
        Button { objectName: "Submit"; width: 408; textKey: "SEND" }
    }
}
