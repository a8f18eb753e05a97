import QtQuick
import Engine
import Kit

// What can be thrown at a bot, with the prices: a column over an opponent or a row under the partner, clear of the
// trick. Each button is named after its item.
Panel {
    id: bar

    property bool partner

    objectName: "ThrowBar"
    x: (TableLayout.avatarSize - width) / 2
    y: partner ? TableLayout.avatarSize + 44 : -height - 16
    width: items.width + 20
    height: items.height + 24
    radius: 40
    transformOrigin: partner ? Item.Top : Item.Bottom
    visible: false

    Grid {
        id: items
        anchors.centerIn: parent
        columns: bar.partner ? 3 : 1

        Repeater {
            model: [["Tomato", "🍅"], ["Egg", "🥚"], ["Rose", "🌹"]]

            Touch {
                id: item
                objectName: modelData[0]
                width: 132
                height: 144

                Sprite {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 0
                    width: 98
                    height: width
                    scale: item.pressed ? 1.15 : 1
                    source: "emoji:" + modelData[1]
                }
                Amount {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 92
                    size: Look.smallType
                    color: Look.ice
                }
            }
        }
    }
    Clip {
        name: bar.partner ? "Ani_ProjectileContPartnerOpen" : "Ani_ProjectileContOponentOpen"
        Track { property: "scale"; times: [0, 0.2]; values: [0.3, 1]; ease: "OutBack" }
        Track { property: "opacity"; times: [0, 0.1]; values: [0, 1] }
    }
    Clip {
        name: bar.partner ? "Ani_ProjectileContPartnerClose" : "Ani_ProjectileContOponentClose"
        Track { property: "scale"; times: [0, 0.14]; values: [1, 0.3]; ease: "InQuad" }
        Track { property: "opacity"; times: [0, 0.14]; values: [1, 0]; ease: "InQuad" }
    }
}
