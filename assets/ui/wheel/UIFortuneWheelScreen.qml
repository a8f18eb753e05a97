import QtQuick
import Engine
import Kit

Popup {
    titleKey: "MN_DAILY_WHEEL_TITLE"
    panelWidth: 1000
    spacing: 32

    Item {
        width: parent.width
        height: 944

        PrizeWheel {
            objectName: "Wheel"
            x: (parent.width - width) / 2
            y: 44
            hub: [
                HubPrize { objectName: "PrizeAvatar"; counted: false },
                HubPrize { objectName: "PrizeDiamonds"; picture: "ui/pictures/diamond" },
                HubPrize { objectName: "PrizeWands"; picture: rounds.visible ? "ui/pictures/trophy" : "ui/pictures/wand" },
                Item { id: rounds; objectName: "PrizeRoundsWon" },
                Sparkles { anchors.centerIn: parent; visible: message.visible; count: 28; reach: 520; size: 72; seconds: 1.4 }
            ]

            Repeater {
                model: 8

                WheelSlice { number: index }
            }
        }
    }
    Well {
        width: parent.width
        height: 170

        Item {
            anchors { fill: parent; margins: 12; leftMargin: 110; rightMargin: 110 }
            visible: !message.visible && !noPrize.visible

            Label { anchors.fill: parent; visible: !buttons.countingDown; textKey: "ADJUST_POP_UP_MSG_2" }
            Label { anchors.fill: parent; visible: buttons.countingDown; textKey: "SPIN_WHEEL_ADJUST_MSG" }
        }
        Label {
            id: noPrize
            objectName: "NoPrize"
            anchors { fill: parent; margins: Look.gap }
            size: Look.headingType
            textKey: "NO_PRIZE"
        }
        Plate {
            id: message
            objectName: "PrizeMessage"
            anchors.fill: parent
            radius: Look.radius
            color: Look.row
            borderWidth: Look.edge
            borderColor: Look.gold

            Sprite { objectName: "Picture"; x: 36; y: 20; width: 130; height: 130 }
            Label { objectName: "Text"; x: 186; y: 12; width: parent.width - x - 36; height: 146; size: 58; color: Look.gold }
            Clip {
                name: "Ani_PrizeMessageDiamonds"
                aliases: ["Ani_PrizeMessageAvatar", "Ani_PrizeMessageMagicWand", "Ani_PrizeMessageGamesWon"]
                Track { property: "scale"; times: [0, 0.3]; values: [0.6, 1]; ease: "OutBack" }
            }
        }
    }
    Item {
        id: buttons
        objectName: "Buttons"

        property bool countingDown

        width: parent.width
        height: 150

        Button {
            id: spin
            objectName: "Spin"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 600
            height: parent.height
            visible: !diamonds.visible && !wands.visible
            size: Look.titleType
            icon: buttons.countingDown ? "clock" : advert.visible ? "video" : ""

            Item { id: advert; objectName: "AdMarker" }
        }
        DiamondsBar { id: diamonds; objectName: "DiamondsBar"; x: (parent.width - width) / 2; y: 8 }
        WandsBar { id: wands; objectName: "WandsBar"; x: (parent.width - width) / 2; y: 20 }
        Clip {
            name: "Ani_BottomButtonsOn"
            Track { target: spin; property: "scale"; times: [0, 0.25]; values: [0.85, 1]; ease: "OutBack" }
        }
        Clip {
            name: "Ani_BottomButtonsOff"
            Track { target: spin; property: "scale"; times: [0, 0.2]; values: [1, 0.85] }
        }
    }
}
