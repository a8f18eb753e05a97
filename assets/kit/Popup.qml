import QtQuick
import Kit

// A popup as tall as its children, which stand in a column. The main action goes last.
Sheet {
    id: popup

    property alias spacing: column.spacing
    default property alias rows: column.data

    panelWidth: 940
    panelHeight: headroom + column.height + padding + 16
    padding: Look.padding

    content: Column {
        id: column
        y: 16
        width: parent.width
        spacing: 36
    }
}
