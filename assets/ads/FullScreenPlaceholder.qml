import QtQuick
import Engine
import Kit

// Stands where an interstitial, app-open or rewarded advert would. Only a rewarded one shows the part "Reward".
Touch {
    id: card

    anchors.fill: parent

    Clip { name: "Open"; autoPlay: true; Track { property: "opacity"; times: [0, 0.15]; values: [0, 1] } }
    Clip { name: "Close"; Track { property: "opacity"; times: [0, 0.15]; values: [1, 0] } }
    Clip {
        name: "Earned"
        Track { target: reward; property: "earned"; times: [0]; values: [true] }
        Track { property: "opacity"; times: [0, 0.3, 0.5]; values: [1, 1, 0] }
    }

    Plate {
        anchors.fill: parent
        color: Look.panelLight
        bottomColor: Look.night
    }
    IconButton {
        objectName: "CloseAd"
        anchors { top: parent.top; right: parent.right; margins: Look.padding }
        icon: "close"
    }
    Item {
        id: fan
        anchors { centerIn: parent; verticalCenterOffset: -250 }
        width: 230
        height: 322

        Sprite { anchors.centerIn: parent; width: 1000; height: 1000; opacity: 0.3; source: "ui/pictures/glow" }
        Repeater {
            model: ["club", "diamond-suit", "heart", "spade"]

            Plate {
                x: (index - 1.5) * 150
                y: Math.abs(index - 1.5) * 36
                width: fan.width
                height: fan.height
                rotation: (index - 1.5) * 12
                antialiasing: true
                radius: 22
                color: Look.row
                bottomColor: Look.panelLight
                borderWidth: Look.edge
                borderColor: Look.gold

                Icon { x: 22; y: 26; width: 96; name: modelData; tint: Look.gold }
            }
        }
    }
    Column {
        anchors { top: fan.bottom; topMargin: 170; horizontalCenter: parent.horizontalCenter }
        spacing: Look.gap

        Label { width: 900; height: 130; size: Look.hugeType; textKey: "AD_PLACEHOLDER" }
        Label { width: 900; height: 120; color: Look.muted; verticalAlignment: Text.AlignTop; textKey: "AD_PLACEHOLDER_MSG" }
    }
    Item {
        id: reward
        objectName: "Reward"

        property bool earned

        anchors { bottom: parent.bottom; bottomMargin: 220; horizontalCenter: parent.horizontalCenter }
        width: 760
        height: 150

        Clip { name: "Fill"; Track { target: bar; property: "progress"; times: [0, 3]; values: [0, 1]; ease: "Linear" } }

        Label { objectName: "Countdown"; width: parent.width; height: 80; size: Look.headingType; visible: !reward.earned; textKey: "AD_REWARD_IN" }
        Label { width: parent.width; height: 80; size: Look.headingType; visible: reward.earned; color: Look.green; textKey: "AD_REWARD_READY" }
        Bar { id: bar; anchors.bottom: parent.bottom; width: parent.width }
    }
}
