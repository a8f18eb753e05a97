import QtQuick
import Engine
import Kit

// Faces the wand across the player's avatar.
Button {
    x: TableLayout.margin + 20
    y: TableLayout.avatars[0].y - height / 2
    width: 280
    height: 120
    kind: "plain"
    size: Look.bodyType
    textKey: "SKIP"
}
