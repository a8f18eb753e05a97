import QtQuick
import Engine
import Kit

// The look of AUICarouselScreen. Its `pages` are CarouselPages, and the part "Message" lies where their texts do.
Popup {
    property alias pages: pages.data

    spacing: 28

    Item {
        width: parent.width
        height: 1110

        Item { id: pages; anchors.fill: parent }
        Label { objectName: "Message"; y: 830; width: parent.width; height: 280 }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20

        Repeater {
            model: pages.children.length

            Plate {
                width: 32
                height: 32
                radius: 16
                color: Look.line

                Plate { objectName: "Dot"; anchors.fill: parent; radius: 16; color: Look.gold }
            }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Look.gap

        Button { objectName: "Reverse"; width: 320; kind: "plain"; textKey: "BACK"; sound: "" }
        Button { objectName: "Continue"; width: 500; textKey: "CONTINUE"; sound: "" }
    }
}
