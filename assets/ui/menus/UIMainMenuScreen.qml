import QtQuick
import Engine
import Kit

Popup {
    titleKey: "MAIN_MENU"
    popDelay: 0.5
    spacing: Look.gap

    Item {
        width: parent.width
        height: Look.touch

        Bar {
            objectName: "XpBar"
            x: level.width - 36
            anchors.verticalCenter: parent.verticalCenter
            width: 440 - x
            height: 68

            Label { objectName: "Xp"; x: 40; width: parent.width - 56; height: parent.height; size: Look.smallType; variant: 1 }
        }
        Plate {
            id: level
            anchors.verticalCenter: parent.verticalCenter
            width: 164
            height: 86
            radius: 43
            color: Look.kinds.gold.top
            bottomColor: Look.kinds.gold.bottom

            Label { objectName: "Level"; x: 14; width: parent.width - 28; height: parent.height; color: Look.ink; wrapMode: Text.NoWrap }
        }
        DiamondsBar { objectName: "Diamonds"; x: parent.width - width; width: 370 }
    }
    Label { width: parent.width; height: 64; size: Look.headingType; color: Look.gold; textKey: "NEW_GAME" }
    ModeButton { objectName: "Relaxed"; icon: "relaxed"; nameKey: "RELAXED_MODE"; messageKey: "RELAXED_MODE_MSG" }
    ModeButton { objectName: "Competitive"; icon: "trophy"; nameKey: "COMPETITIVE_MODE"; messageKey: "COMPETITIVE_MODE_MSG" }
    ModeButton {
        objectName: "Online"
        kind: "gold"
        icon: "online"
        nameKey: "ONLINE_MODE"
        messageKey: "ONLINE_MODE_MSG"
        endRoom: price.width + 16
        showsArrow: false

        Plate {
            id: price
            objectName: "OnlineCoins"
            x: parent.width - width - 28
            anchors.verticalCenter: parent.verticalCenter
            width: cost.width + 44
            height: 92
            radius: 46
            color: Look.panel

            Amount { id: cost; x: 16; anchors.verticalCenter: parent.verticalCenter; size: 48 }
        }
    }
    // An online game for an advert, which is not on offer at present.
    AdButton { objectName: "OnlineAd"; width: parent.width; visible: false }
    Item {
        width: parent.width
        height: 28

        Rectangle { anchors.centerIn: parent; width: parent.width; height: 3; color: Look.line }
    }
    WeeklyButton { objectName: "WeeklyButton"; width: parent.width }
    Row {
        spacing: Look.gap

        WheelButton { id: wheel; objectName: "Gift"; width: offered ? 410 : 0 }
        Button { objectName: "Themes"; width: wheel.offered ? 410 : 844; height: 150; size: 46; kind: "plain"; icon: "themes"; textKey: "THEMES" }
    }
    Well {
        width: parent.width
        height: 88

        Icon { x: 28; anchors.verticalCenter: parent.verticalCenter; width: 52; name: "cards"; tint: Look.muted }
        Label { x: 100; width: 520; height: parent.height; size: 40; align: "start"; color: Look.muted; textKey: "ROUNDS_PLAYED" }
        Label { objectName: "Rounds"; x: 630; width: parent.width - x - 32; height: parent.height; align: "end" }
    }
}
