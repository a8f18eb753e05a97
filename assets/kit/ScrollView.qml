import QtQuick
import Engine
import Kit

// Scrolls its children by dragging and by the wheel, with a thin thumb while there is more than fits.
Flickable {
    id: view

    contentWidth: width
    contentHeight: contentItem.childrenRect.height
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.AutoFlickIfNeeded

    Plate {
        parent: view
        x: view.width - width
        y: (view.height - height) * view.contentY / Math.max(1, view.contentHeight - view.height)
        width: 8
        height: Math.max(80, view.height * view.visibleArea.heightRatio)
        visible: view.contentHeight > view.height + 1
        radius: 4
        color: "#80e9c46a"
    }
}
