import QtQuick
import Engine
import Kit

// For developers: every goal template, with a button for each of the day's three places. The button of the place that
// holds a goal is painted green.
Item {
    anchors.fill: parent

    Touch {
        objectName: "Root"
        anchors.fill: parent
        visible: false

        Sheet {
            titleKey: "DAILY_GOALS"
            closable: false

            ScrollView {
                anchors { fill: parent; bottomMargin: actions.height + Look.gap }
                contentHeight: grid.height

                Column {
                    id: grid
                    objectName: "Grid"

                    property Component cell: Well {
                        width: grid.width
                        height: 180

                        Label {
                            objectName: "Description"
                            x: 24
                            y: 12
                            width: parent.width - x - 3 * (Look.touch + 14) - Look.gap
                            height: 108
                            size: 36
                            align: "start"
                        }
                        Label {
                            objectName: "Identifier"
                            x: 24
                            y: 132
                            width: parent.width - 2 * x
                            height: 40
                            size: 24
                            align: "start"
                            color: Look.muted
                        }
                        Slot { number: 1 }
                        Slot { number: 2 }
                        Slot { number: 3 }
                    }

                    width: parent.width - 20
                    spacing: 14
                }
            }
            Row {
                id: actions
                y: parent.height - height
                spacing: Look.gap

                Button { objectName: "Cancel"; width: (parent.parent.width - Look.gap) / 2; kind: "plain"; textKey: "CANCEL" }
                Button { objectName: "Generate"; width: (parent.parent.width - Look.gap) / 2; textKey: "APPLY" }
            }
        }
    }

    component Slot: ButtonFace {
        id: slot

        property int number
        // White while free, green while it holds this goal.
        property color color: "white"

        objectName: "Slot" + number
        x: parent.width - (4 - number) * (width + 14)
        y: 12
        width: Look.touch
        height: Look.touch + depth
        kind: Qt.colorEqual(color, "lime") ? "go" : "plain"

        Label { anchors.fill: parent; text: slot.number; color: slot.colors.text }
    }
}
