import QtQuick
import Kit

// The look of a RecyclingList: lines of `lanes` cells, of which only those in view exist. Each cell is given its size.
ScrollView {
    id: list

    property Component cell
    // A line's height, or its width in a horizontal list.
    property real cellSize: 130
    property real spacing: 12
    property int lanes: 1
    property bool horizontal
    property real length

    contentWidth: horizontal ? length : width
    contentHeight: horizontal ? height : length

    Item { objectName: "Cells" }
    // Most mice have only an upright wheel, which a sideways list would ignore. A notch is 120, and moves one line.
    WheelHandler {
        enabled: list.horizontal
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: event => {
            const wanted = list.contentX - event.angleDelta.y / 120 * list.cellSize
            list.contentX = Math.max(0, Math.min(wanted, list.contentWidth - list.width))
        }
    }
}
