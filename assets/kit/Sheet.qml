import QtQuick
import Engine
import Kit

// The frame of all popups: the dimmed table, a panel, the ribbon with the part "Title" and the button "Close".
// By itself it is as tall as the screen allows, and its children are placed freely in the panel. See also Popup.
Screen {
    id: sheet

    property alias titleKey: title.textKey
    property bool titled: true
    property bool closable: true
    property real panelWidth: 1000
    property real panelHeight: Math.min(room, 1900)
    property real padding: Look.padding - 12
    readonly property real headroom: titled ? 104 : padding
    readonly property real room: height - Look.banner - 130
    default property alias content: body.data
    // What the clips fade. Parts placed on the sheet itself, beside the panel, take faceOpacity.
    property real fade: 1
    readonly property real faceOpacity: dimHeld ? fade : 1

    popDelay: 0.25
    opacity: dimHeld ? 1 : fade

    Touch {
        id: backdrop
        objectName: "Backdrop"
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Look.dim }
    }
    Item {
        id: frame
        objectName: "Frame"

        property real zoom: 1

        opacity: sheet.faceOpacity
        x: (sheet.width - width) / 2
        y: 100 + (sheet.room - height) / 2
        width: sheet.panelWidth
        height: sheet.panelHeight
        scale: zoom * Math.min(1, sheet.room / height)

        Panel { anchors.fill: parent }
        Item {
            id: body
            anchors { fill: parent; margins: sheet.padding; topMargin: sheet.headroom }
        }
        Ribbon { id: title; y: -66; visible: sheet.titled }
        IconButton {
            objectName: "Close"
            x: parent.width - width + 24
            y: -44
            visible: sheet.closable
            kind: "danger"
            icon: "close"
            sound: ""
        }
    }
    Clip {
        name: "Open"
        aliases: ["Ani_OpeningScreen"]
        autoPlay: true
        Track { target: frame; property: "zoom"; times: [0, 0.25]; values: [0.8, 1]; ease: "OutBack" }
        Track { property: "fade"; times: [0, 0.14]; values: [0, 1] }
    }
    Clip {
        name: "Close"
        aliases: ["Ani_ClosingScreen"]
        Track { target: frame; property: "zoom"; times: [0, 0.2]; values: [1, 0.85]; ease: "InBack" }
        Track { property: "fade"; times: [0, 0.2]; values: [1, 0]; ease: "InQuad" }
    }
}
