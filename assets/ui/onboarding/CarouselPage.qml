import QtQuick
import Engine
import Kit

// A picture, which its children paint on a patch of felt 844 by 720, above a heading and an optional text.
Item {
    id: page
    objectName: "Step"

    property alias headingKey: heading.textKey
    property alias messageKey: message.textKey
    default property alias picture: felt.data

    anchors.fill: parent

    Plate {
        id: felt
        width: parent.width
        height: 720
        radius: 36
        color: Qt.lighter(Look.felt, 1.15)
        bottomColor: Qt.darker(Look.felt, 1.45)
        borderWidth: Look.edge
        borderColor: Look.night
    }
    Label { id: heading; y: 744; width: parent.width; height: 84; size: Look.titleType; color: Look.gold }
    Label { id: message; y: 830; width: parent.width; height: 280; size: 48 }
    Clip {
        name: "Turn"
        autoPlay: true
        Track { target: felt; property: "opacity"; times: [0, 0.2]; values: [0.3, 1] }
    }
}
