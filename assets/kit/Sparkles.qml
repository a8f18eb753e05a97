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
    // Whether the particles fly, that is whether the age is below 1: switched by the clip as the age reaches 1, rather
    // than compared at each of its steps.
    property bool flying: false

    // What all particles share is worked out once a frame, and they exist only while they fly.
    Item {
        id: cloud

        x: burst.width / 2
        y: burst.height / 2 + burst.fall * burst.age * burst.age
        opacity: Math.min(1, 3 * (1 - burst.age))

        Sparks {
            count: burst.flying ? burst.count : 0
            age: burst.age
            reach: burst.reach
            size: burst.size
            picture: burst.picture
            colors: burst.colors
        }
    }
    Clip {
        name: "Burst"
        autoPlay: true
        Track { property: "age"; times: [0, burst.seconds]; values: [0, 1]; ease: "Linear" }
        Track { property: "flying"; times: [0, burst.seconds]; values: [1, 0]; ease: "Linear"; above: 0 }
    }
}
