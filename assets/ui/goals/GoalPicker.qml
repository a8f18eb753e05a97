import QtQuick
import Engine
import Kit

// For developers: every goal template, with a button for each of the day's three places.
Item {
    anchors.fill: parent

    Touch {
        objectName: "Root"
        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; color: Look.night }
        ScrollView {
            anchors { fill: parent; margins: Look.gap; bottomMargin: Look.banner + 200 }
            contentHeight: grid.height

            Column {
                id: grid
                objectName: "Grid"

                property Component cell: Well {
                    width: grid.width
                    height: 150
                    color: Look.row

                    Label { objectName: "Description"; x: 20; y: 6; width: 620; height: 96; size: 36; align: "start" }
                    Label { objectName: "Identifier"; x: 20; y: 102; width: 620; height: 40; size: 24; align: "start"; color: Look.muted }
                    Slot { number: 1 }
                    Slot { number: 2 }
                    Slot { number: 3 }
                }

                width: parent.width
                spacing: 12
            }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Look.banner + 36 }
            spacing: Look.gap

            Button { objectName: "Cancel"; width: 408; kind: "plain"; textKey: "CANCEL" }
            Button { objectName: "Generate"; width: 408; textKey: "APPLY" }
        }
    }

    component Slot: Touch {
        property int number
        property alias color: face.color

        objectName: "Slot" + number
        x: parent.width - (4 - number) * (width + 12)
        y: 20
        width: Look.touch
        height: width

        Plate { id: face; anchors.fill: parent; radius: Look.radius }
        Label { anchors.fill: parent; text: parent.number; color: Look.ink }
    }
}
