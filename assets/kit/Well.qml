import QtQuick
import Engine
import Kit

// A darker area sunk into a panel.
Plate {
    radius: Look.radius
    color: "#990b1426"
}
