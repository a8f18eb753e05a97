import QtQuick
import Engine
import Kit

// A burst of particles from the item's middle, played whenever it becomes active and by its clip "Burst".
Item {
    id: burst

    property int count: 12
    property real reach: 220
    property real fall: 60
    property real size: 44
    property real seconds: 0.9
    property string picture: "ui/icons/sparkle"
    property var colors: [Look.gold, Look.cream]
    property real age: 1

    // What all particles share is worked out once a frame, and they exist only while they fly.
    Item {
        id: cloud

        readonly property real spread: 1 - Math.pow(1 - burst.age, 3)

        x: burst.width / 2
        y: burst.height / 2 + burst.fall * burst.age * burst.age
        opacity: Math.min(1, 3 * (1 - burst.age))

        Repeater {
            model: burst.age < 1 ? burst.count : 0

            Sprite {
                // The golden angle spreads any number of them evenly, and alike in every run.
                readonly property real angle: index * 2.39996
                readonly property real distance: burst.reach * (0.45 + 0.55 * (index * 0.618 % 1))
                readonly property real endX: Math.cos(angle) * distance
                readonly property real endY: Math.sin(angle) * distance
                readonly property real spin: index % 2 ? 160 : -160

                x: endX * cloud.spread - width / 2
                y: endY * cloud.spread - height / 2
                width: burst.size * (0.6 + 0.2 * (index % 3))
                height: width
                rotation: burst.age * spin
                source: burst.picture
                tint: burst.colors[index % burst.colors.length]
            }
        }
    }
    Clip {
        name: "Burst"
        autoPlay: true
        Track { property: "age"; times: [0, burst.seconds]; values: [0, 1]; ease: "Linear" }
    }
}
