import QtQuick
import Engine
import Kit

Popup {
    titleKey: "TUTORIAL"
    closable: false

    Item {
        width: parent.width
        height: 400

        Sprite { anchors.centerIn: parent; width: 520; height: 520; source: "ui/pictures/glow"; opacity: 0.5 }
        CardFan { x: (parent.width - width) / 2; y: 64; width: 210; cards: ["QD", "KH", "AS", "KC", "QH"]; marked: ["AS"]; step: 13 }
        Sprite { x: parent.width / 2 + 10; y: 230; width: 190; height: 190; rotation: -25; source: "ui/pictures/pointing-hand" }
    }
    Label { width: parent.width; size: 48; textKey: "HOW_TO_PLAY_MSG_1" }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Look.gap

        Button { objectName: "No"; width: 408; kind: "plain"; textKey: "NO" }
        Button { objectName: "Yes"; width: 408; textKey: "YES" }
    }
}
