import QtQuick
import Engine
import Kit

// The prize of the last spin, which covers the hub of the wheel.
Panel {
    property alias picture: prize.source
    property bool counted: true

    anchors.fill: parent
    visible: false
    radius: width / 2
    borderWidth: 10

    Sprite {
        id: prize
        objectName: "Picture"
        x: (parent.width - width) / 2
        y: parent.counted ? 26 : x
        width: parent.counted ? 116 : 156
        height: width
    }
    Label { objectName: "Amount"; x: 44; y: 136; width: 148; height: 64; size: Look.headingType; wrapMode: Text.NoWrap }
    Clip {
        name: "Appear"
        autoPlay: true
        Track { property: "scale"; times: [0, 0.15, 0.4]; values: [1, 1.25, 1] }
    }
}
