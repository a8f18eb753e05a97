import QtQuick
import Engine

// An avatar on its disc: the parts "Background" and "Picture".
Item {
    property alias background: disc.source
    property alias picture: face.source

    width: 160
    height: width

    Sprite {
        id: disc
        objectName: "Background"
        anchors.fill: parent
        source: "themes/avatar_backgrounds/AvatarBG00"
    }
    Sprite {
        id: face
        objectName: "Picture"
        anchors.centerIn: parent
        // An emoji needs room around it, and a boss's medal brings its own.
        width: parent.width * (source.startsWith("emoji:") ? 0.66 : 0.92)
        height: width
    }
}
