import QtQuick
import Engine
import Kit

// The gold ribbon with a title on it, in the middle of its parent's width.
Sprite {
    property alias textKey: title.textKey

    x: (parent.width - width) / 2
    width: 780
    height: 150
    source: "ui/pictures/ribbon"

    Label { id: title; objectName: "Title"; x: 110; y: 8; width: 560; height: 108; size: Look.titleType; color: Look.ink }
}
