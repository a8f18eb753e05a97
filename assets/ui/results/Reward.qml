import QtQuick
import Engine
import Kit

// One of the things that a win brings: the parts "Picture" and "Amount", over its name.
Well {
    property alias picture: mark.source
    property alias textKey: caption.textKey

    height: 184

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        spacing: 8

        Sprite { id: mark; objectName: "Picture"; width: 96; height: 96 }
        Label { objectName: "Amount"; height: 96; size: Look.titleType; color: Look.gold; fontSizeMode: Text.FixedSize; wrapMode: Text.NoWrap }
    }
    Label { id: caption; x: 10; y: 112; width: parent.width - 20; height: 62; size: Look.smallType; color: Look.muted }
}
