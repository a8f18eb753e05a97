import QtQuick
import Engine
import Kit

// A button with a caption, and optionally an icon or a picture before it.
ButtonFace {
    id: button

    property alias textKey: caption.textKey
    property alias text: caption.text
    property alias size: caption.size
    property string icon
    property string picture
    // Kept free behind the caption, for what a derived button puts there.
    property real endRoom
    readonly property int markRoom: icon || picture ? 84 : 0

    width: 520
    height: 132

    Sprite {
        x: caption.x + (caption.width - caption.contentWidth) / 2 - button.markRoom
        anchors.verticalCenter: parent.verticalCenter
        width: 68
        height: 68
        source: button.icon ? "ui/icons/" + button.icon : button.picture
        tint: button.icon ? button.colors.text : "white"
    }
    Label {
        id: caption
        objectName: "Caption"
        x: Look.gap + button.markRoom
        y: 4
        width: parent.width - x - Look.gap - button.endRoom
        height: parent.height - 10
        size: Look.headingType
        color: button.colors.text
    }
}
