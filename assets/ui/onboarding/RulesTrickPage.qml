import QtQuick
import Engine
import Kit

// A low spade takes a trick of high hearts.
CarouselPage {
    headingKey: "PLAY"

    Sprite { x: 480; y: 70; width: 360; height: 440; source: "ui/pictures/glow" }
    Repeater {
        model: ["9H", "KH", "AH", "3S"]

        CardPicture {
            x: 36 + index * 180 + (marked ? 4 : 0)
            y: [186, 166, 166, 150][index]
            width: 206
            rotation: [-7, -2, 2, 6][index]
            card: modelData
            marked: index === 3

            Token { x: 68; y: parent.height - 38; width: 70; golden: parent.marked; text: index + 1 }
            Icon { x: 43; y: -122; width: 120; visible: parent.marked; name: "crown"; tint: Look.kinds.gold.top }
        }
    }
    Well {
        x: Look.gap
        y: 548
        width: parent.width - 2 * x
        height: 152

        Row {
            anchors.centerIn: parent
            spacing: Look.gap

            Token { width: 116; golden: true; Icon { anchors.centerIn: parent; width: 76; name: "spade"; tint: Look.ink } }
            Label { width: 90; height: 116; size: 90; text: ">" }
            Repeater {
                model: ["heart", "club", "diamond-suit"]

                Token {
                    width: 116

                    Icon { anchors.centerIn: parent; width: 72; name: modelData; tint: index === 1 ? Look.ink : Look.kinds.danger.bottom }
                }
            }
        }
    }
}
