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
    readonly property real faceOpacity: fade

    popDelay: 0.25

    // While the panel zooms, and after until something there changes, the table beneath is drawn from one picture,
    // drawn again only in a frame in which the table changes.
    Beneath {
        anchors.fill: parent
        held: frame.zoom != 1
        smooth: false
    }
    Touch {
        id: backdrop
        objectName: "Backdrop"
        anchors.fill: parent

        // Left out while it shows nothing, so that the window need not be drawn again beneath it.
        Rectangle { anchors.fill: parent; color: Look.dim; opacity: sheet.dimHeld ? 1 : sheet.fade; visible: opacity > 0 }
    }
    Item {
        id: frame
        objectName: "Frame"

        property real zoom: 1

        opacity: sheet.fade
        x: (sheet.width - width) / 2
        y: 100 + (sheet.room - height) / 2
        width: sheet.panelWidth
        height: sheet.panelHeight
        scale: zoom * Math.min(1, sheet.room / height)

        // Beneath the panel's opaque middle, so that the table there need not be drawn again while the panel zooms or
        // the table changes beneath it.
        Rectangle {
            x: Look.panelRadius
            y: Look.panelRadius
            width: frame.width - 2 * x
            height: frame.height - 2 * y
            visible: frame.opacity == 1
            color: Look.panel
        }
        // The panel, with room round it for the ribbon and the button "Close".
        Item {
            id: face

            readonly property real overhang: 100

            x: -overhang
            y: -overhang
            width: Math.ceil((frame.width + 2 * overhang) * Stage.pixelDensity) / Stage.pixelDensity
            height: Math.ceil((frame.height + 2 * overhang) * Stage.pixelDensity) / Stage.pixelDensity

            Item {
                x: face.overhang
                y: face.overhang
                width: frame.width
                height: frame.height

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
        }
        // While it zooms, the panel is drawn into one picture at the window's resolution and that picture is scaled:
        // scaling each of its parts on its own, in every frame, is slow in software. The picture is drawn while the
        // panel zooms, from the first frame that shows the sheet, and shown by the snapshot; the source itself has no
        // size, so that it shows nothing of its own, and draws the picture the right way up, which is cheaper to draw
        // and to show. A sheet made by a tap shows nothing in the frame that makes it, which draws the table's picture
        // beneath instead.
        ShaderEffectSource {
            id: picture
            width: 0
            height: 0
            sourceItem: face
            hideSource: frame.zoom != 1
            textureMirroring: ShaderEffectSource.NoMirroring
            textureSize: Qt.size(Math.round(face.width * Stage.pixelDensity), Math.round(face.height * Stage.pixelDensity))
        }
        Snapshot {
            x: face.x
            y: face.y
            width: face.width
            height: face.height
            source: picture
            upright: true
            visible: frame.zoom != 1 && (sheet.fade > 0 || sheet.dimHeld)
            smooth: true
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
