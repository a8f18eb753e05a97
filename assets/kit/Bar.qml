import QtQuick
import Engine
import Kit

// A progress bar. Children, such as a label, lie on top of it.
Plate {
    id: bar

    // From 0 to 1.
    property real progress
    property color fill: Look.kinds.go.top

    height: 44
    radius: height / 2
    color: Look.night
    borderWidth: 3
    borderColor: Look.line

    Plate {
        x: 6
        y: 6
        width: height + (bar.width - 12 - height) * Math.min(1, bar.progress)
        height: bar.height - 12
        visible: bar.progress > 0
        radius: height / 2
        color: Qt.lighter(bar.fill, 1.15)
        bottomColor: bar.fill
    }
}
