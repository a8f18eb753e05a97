import QtQuick
import Engine
import Kit

// The three tabs of the themes screen, with the gold plate that slides to the open one.
Well {
    id: tabs

    // Where the plate is, from 0 to 2.
    property real progress

    height: 128

    Plate {
        x: 8 + tabs.progress * width
        y: 8
        width: (parent.width - 16) / 3
        height: parent.height - 16
        radius: Look.radius - 6
        color: Look.kinds.gold.top
        bottomColor: Look.kinds.gold.bottom
    }
    Repeater {
        model: [["BackgroundsTab", "BACKGROUNDS"], ["CardsTab", "CARDS"], ["AvatarsTab", "AVATAR"]]

        Touch {
            objectName: modelData[0]
            x: 8 + index * width
            width: (tabs.width - 16) / 3
            height: tabs.height
            sound: "ButtonNormal"

            Label {
                anchors { fill: parent; margins: 14 }
                size: 48
                color: Math.round(tabs.progress) === index ? Look.ink : Look.cream
                textKey: modelData[1]
            }
        }
    }
}
