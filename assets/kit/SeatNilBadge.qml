import QtQuick
import Engine
import Kit

// The medal of a seat that has bid nil, and the marks of how that went. Its parts are shown at up to 3.5 times their
// size.
Item {
    component Picture: Sprite {
        anchors.fill: parent
        resolution: 2
    }

    objectName: "NilBadge"
    width: 78
    height: width
    visible: false

    Picture { objectName: "Backing"; anchors.topMargin: 3; anchors.bottomMargin: -3; source: "ui/pictures/nil"; tint: Look.shadow }
    Picture { objectName: "Medal"; source: "ui/pictures/nil" }
    Picture { objectName: "Failed"; source: "game/seats/nil-failed" }
    Picture { objectName: "Made"; source: "game/seats/nil-made" }
}
