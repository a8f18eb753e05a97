import QtQuick
import Engine
import Kit

// Something on offer: its picture, its amount and its name. The button that gets it is a child.
Plate {
    property alias picture: picture.source
    property alias nameKey: name.textKey

    width: parent.width
    height: 260
    radius: Look.radius
    color: Look.row

    Sprite { anchors.centerIn: picture; width: 256; height: 256; opacity: 0.55; source: "ui/pictures/glow" }
    Sprite { id: picture; objectName: "Picture"; x: 24; y: 26; width: 208; height: 208 }
    // Magnifies the small icons that burst from it.
    Item { objectName: "PrizeSource"; anchors.centerIn: picture; scale: 2.5 }
    ShadowLabel { objectName: "Amount"; x: 256; y: 30; width: 240; height: 116; size: Look.hugeType; align: "start" }
    Label { id: name; x: 256; y: 140; width: 240; height: 84; size: Look.smallType; align: "start"; color: Look.muted }
}
