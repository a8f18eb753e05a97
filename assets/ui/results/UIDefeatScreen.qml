import QtQuick
import Engine
import Kit

Popup {
    titleKey: "DEFEATED"
    closable: false

    Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 380; height: 380; source: "ui/pictures/broken-spade" }
    Label { width: parent.width; size: Look.headingType; textKey: "DEFEATED_MSG" }
    Button { objectName: "Continue"; anchors.horizontalCenter: parent.horizontalCenter }
}
