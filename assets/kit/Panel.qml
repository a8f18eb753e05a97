import QtQuick
import Engine
import Kit

// The midnight-blue panel with its thin gold edge.
Plate {
    radius: Look.panelRadius
    color: Look.panelLight
    bottomColor: Look.panel
    borderWidth: Look.edge
    borderColor: Look.gold
}
