import QtQuick
import Engine
import Kit

// The developers' console. Its words are for them alone: they come from the code, untranslated.
Item {
    component Toggle: Button {
        property bool on
        width: 240
        height: Look.touch
        size: Look.smallType
        kind: on ? "gold" : "plain"
    }
    component Lines: Label {
        objectName: "Caption"
        anchors { fill: parent; leftMargin: Look.gap; rightMargin: Look.gap }
        size: Look.smallType
        align: "start"
        elide: Text.ElideRight
    }

    property Component tabButton: Toggle {}

    anchors.fill: parent

    Touch {
        objectName: "RootCanvas"
        anchors.fill: parent

        Plate { anchors.fill: parent; color: Look.night }
        Label { objectName: "Header"; width: parent.width; height: 120; size: Look.titleType }
        Row { objectName: "TabButtons"; x: Look.gap; y: 120; spacing: Look.gap }
        Toggle { objectName: "Close"; x: parent.width - width - Look.gap; y: 120; kind: "danger" }
        Row {
            objectName: "ConsoleButtons"
            x: Look.gap
            y: parent.height - height - Look.gap
            spacing: Look.gap

            Toggle { objectName: "Info"; on: true; icon: "info" }
            Toggle { objectName: "Warnings"; picture: "emoji:⚠️" }
            Toggle { objectName: "Errors"; on: true; picture: "emoji:⛔" }
            Toggle { objectName: "Clear" }
        }
        Item {
            anchors { fill: parent; margins: Look.gap; topMargin: 250; bottomMargin: 150 }

            Item {
                objectName: "Console"
                anchors.fill: parent

                TextField { objectName: "Filter" }
                Repeater {
                    model: 10
                    Touch {
                        id: row
                        objectName: "Row"
                        required property int index
                        property color marker
                        property color background
                        y: 140 + index * height
                        width: parent.width
                        height: 100

                        Plate { anchors.fill: parent; color: row.background }
                        Plate { width: 10; height: parent.height; color: row.marker }
                        Lines {}
                    }
                }
                Touch {
                    objectName: "StackTrace"
                    anchors { fill: parent; topMargin: 1160 }
                    Lines {}
                }
                Touch {
                    objectName: "FullScreenStackTrace"
                    anchors.fill: parent
                    visible: false
                    Plate { anchors.fill: parent; color: Look.panel }
                    Lines {}
                }
            }
            Item {
                objectName: "System"
                anchors.fill: parent
                Lines { objectName: "Report"; verticalAlignment: Text.AlignTop }
            }
            ScrollView {
                objectName: "Functions"
                property Component functionButton: Button { objectName: "Function"; width: parent.width; kind: "plain" }
                anchors.fill: parent
                Column { objectName: "List"; width: parent.width; spacing: Look.gap }
            }
        }
    }
}
