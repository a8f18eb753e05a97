import QtQuick
import Kit

// The look of a RecyclingList: lines of `lanes` cells, of which only those in view exist. Each cell is given its size.
ScrollView {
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
}
