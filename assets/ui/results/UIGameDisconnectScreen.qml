import QtQuick
import Kit

Popup {
    titleKey: "YOU_WERE_OFFLINE"

    Well {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 260
        height: 260
        radius: 130

        Icon { anchors.centerIn: parent; width: 168; name: "offline"; tint: Look.gold }
    }
    Label { objectName: "Message"; width: parent.width; bottomPadding: 16; size: 48 }
    Row {
        spacing: 28

        Button { objectName: "Menu"; width: 408; kind: "plain"; textKey: "MAIN_MENU" }
        Button { objectName: "Continue"; width: 408; textKey: "CONTINUE" }
    }
}
