import QtQuick
import Engine
import Kit

Item {
    anchors.fill: parent

    Touch {
        objectName: "Root"
        anchors.fill: parent

        Rectangle { id: curtain; anchors.fill: parent; color: Look.night }
        Clip {
            name: "Ani_Intro"
            Track { target: curtain; property: "opacity"; times: [0, 0.35]; values: [0, 1] }
        }
        Clip {
            name: "Ani_Outro"
            Track { target: curtain; property: "opacity"; times: [0, 0.35]; values: [1, 0] }
        }
    }
}
