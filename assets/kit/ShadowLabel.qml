import QtQuick
import Kit

// A label that stands out from a picture or the felt.
Label {
    id: label

    Text {
        objectName: "Shadow"
        z: -1
        y: Math.max(3, label.size / 16)
        width: label.width
        height: label.height
        text: label.text
        textFormat: Text.PlainText
        color: Look.shadow
        font: label.font
        fontSizeMode: label.fontSizeMode
        minimumPixelSize: label.minimumPixelSize
        wrapMode: label.wrapMode
        maximumLineCount: label.maximumLineCount
        horizontalAlignment: label.horizontalAlignment
        verticalAlignment: label.verticalAlignment
    }
}
