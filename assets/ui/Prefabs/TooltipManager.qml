import QtQuick
import Engine
import Kit

// Each child with a `channelId` is a TooltipChannel.
Item {
    anchors.fill: parent

    Item {
        property string channelId: "onboarding"
        property bool active: true
        // Between two messages, in seconds.
        property real interval: 0.3
        property int sortingOrder: 270

        anchors.fill: parent

        Item {
            objectName: "Root"
            anchors.fill: parent

            // Above the trick and the bid picker; a long message grows upwards.
            Panel {
                id: bubble
                x: (parent.width - width) / 2
                y: TableLayout.trick.y - 384 - height
                width: 1040
                height: Math.max(130, message.height + 44)
                radius: Look.radius + 8
                opacity: 0

                Label { id: message; objectName: "Message"; x: 36; anchors.verticalCenter: parent.verticalCenter; width: parent.width - 72; size: Look.smallType }
            }
            Clip {
                name: "Show"
                Track { target: bubble; property: "scale"; times: [0, 0.25]; values: [0.85, 1]; ease: "OutBack" }
                Track { target: bubble; property: "opacity"; times: [0, 0.14]; values: [0, 1] }
            }
            Clip {
                name: "Hide"
                Track { target: bubble; property: "opacity"; times: [0, 0.2]; values: [1, 0] }
            }
        }
    }
}
