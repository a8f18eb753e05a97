import QtQuick
import Engine
import Kit

// What an advert would earn, in the limelight. A child is the bar above it.
Item {
    property alias picture: picture.source

    width: parent.width
    height: 600

    Sprite { anchors.centerIn: picture; width: 600; height: 600; opacity: 0.4; source: "ui/pictures/rays" }
    Sprite { anchors.centerIn: picture; width: 520; height: 520; opacity: 0.6; source: "ui/pictures/glow" }
    Sprite {
        id: picture
        objectName: "PrizeSource"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        width: 340
        height: 340
    }
    ShadowLabel { objectName: "Prize"; y: 480; width: parent.width; height: 124; size: Look.hugeType; color: Look.gold }
}
