import QtQuick
import Engine
import Kit

// One of assets/ui/icons, in any colour.
Sprite {
    property string name

    width: 64
    height: width
    source: name ? "ui/icons/" + name : ""
    tint: Look.cream
}
