import QtQuick
import Engine
import Kit

// The emojis that the player can send, fanned out in two arcs over their avatar. Each button is named after its emoji.
Item {
    id: wheel

    readonly property int inner: 4
    readonly property var choices: [
        ["Smile", "😀"], ["Love", "😍"], ["Sunglasses", "😎"], ["Sad", "😢"],
        ["Grin", "😁"], ["Joy", "😂"], ["Rofl", "🤣"], ["Joke", "😜"], ["Sweat", "😅"], ["FeelBad", "😖"]]

    objectName: "EmojiWheel"
    anchors.centerIn: parent
    width: 720
    height: width
    visible: false

    Sprite {
        width: parent.width
        height: 400
        source: "game/seats/emoji-fan"
    }
    Repeater {
        model: wheel.choices

        Touch {
            id: choice

            readonly property string emoji: modelData[1]
            readonly property bool near: index < wheel.inner
            readonly property real angle: Math.PI * (near ? (index + 0.4) / 3.8 : (index - wheel.inner + 0.4) / 5.8)
            readonly property real reach: near ? 166 : 286

            objectName: modelData[0]
            x: (wheel.width - width) / 2 - reach * Math.cos(angle)
            y: (wheel.height - height) / 2 - reach * Math.sin(angle)
            width: Look.touch
            height: width
            sound: "ButtonNormal"

            Sprite {
                anchors.centerIn: parent
                width: 120
                height: width
                scale: choice.pressed ? 1.15 : 1
                source: "emoji:" + choice.emoji
            }
        }
    }
    Clip {
        name: "Ani_EmojiSelectionOpen"
        Track { property: "scale"; times: [0, 0.22]; values: [0.3, 1]; ease: "OutBack" }
        Track { property: "opacity"; times: [0, 0.1]; values: [0, 1] }
    }
    Clip {
        name: "Ani_EmojiSelectionClose"
        Track { property: "scale"; times: [0, 0.14]; values: [1, 0.3]; ease: "InQuad" }
        Track { property: "opacity"; times: [0, 0.14]; values: [1, 0]; ease: "InQuad" }
    }
}
