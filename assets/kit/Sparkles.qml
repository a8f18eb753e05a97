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

    Repeater {
        model: burst.count

        Sprite {
            // The golden angle spreads any number of them evenly, and alike in every run.
            readonly property real angle: index * 2.39996
            readonly property real distance: burst.reach * (0.45 + 0.55 * (index * 0.618 % 1)) * (1 - Math.pow(1 - burst.age, 3))

            x: (burst.width - width) / 2 + Math.cos(angle) * distance
            y: (burst.height - height) / 2 + Math.sin(angle) * distance + burst.fall * burst.age * burst.age
            width: burst.size * (0.6 + 0.2 * (index % 3))
            height: width
            visible: burst.age < 1
            opacity: Math.min(1, 3 * (1 - burst.age))
            rotation: burst.age * (index % 2 ? 160 : -160)
            source: burst.picture
            tint: burst.colors[index % burst.colors.length]
        }
    }
    Clip {
        name: "Burst"
        autoPlay: true
        Track { property: "age"; times: [0, burst.seconds]; values: [0, 1]; ease: "Linear" }
    }
}
