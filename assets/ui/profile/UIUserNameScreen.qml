import QtQuick
import Kit

Popup {
    titleKey: "CHANGE_USERNAME"
    popDelay: 0.5

    Icon { anchors.horizontalCenter: parent.horizontalCenter; width: 140; name: "edit"; tint: Look.gold }
    TextField { objectName: "NickName" }
    Label { width: parent.width; size: 40; color: Look.muted; textKey: "INVALID_USERNAME_MESSAGE" }
    Button { objectName: "Done"; anchors.horizontalCenter: parent.horizontalCenter; textKey: "DONE" }
}
