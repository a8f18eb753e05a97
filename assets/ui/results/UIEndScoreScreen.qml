import QtQuick
import Engine
import Kit

Popup {
    id: screen

    // The two bars stand above the ribbon.
    readonly property real barsY: Math.max(20, (room - panelHeight) / 2 - 116)

    titleKey: "GAME_RESULTS"
    panelWidth: 980
    spacing: Look.gap

    ScoreSheet { rowHeight: rewards.visible ? 76 : 92 }
    WeeklyBar { objectName: "WeeklyBar"; width: parent.width }
    Well {
        objectName: "Defeated"
        width: parent.width
        height: 220

        Sprite { x: 36; y: 20; width: 180; height: 180; source: "ui/pictures/broken-spade" }
        Label { x: 248; y: 30; width: parent.width - x - 24; height: 92; size: 72; align: "start"; textKey: "DEFEATED"; color: Look.coral }
        Label { x: 248; y: 120; width: parent.width - x - 24; height: 72; align: "start"; textKey: "DEFEATED_MSG" }
    }
    Column {
        id: rewards
        objectName: "Rewards"
        width: parent.width
        spacing: Look.gap

        Row {
            id: prizes

            readonly property int count: league.visible ? 3 : 2
            readonly property real share: (parent.width + spacing) / count - spacing

            spacing: 16

            Reward { objectName: "DiamondsReward"; width: prizes.share; picture: "ui/pictures/diamond"; textKey: "COINS_WON" }
            Reward { objectName: "XpReward"; width: prizes.share; picture: "ui/pictures/star"; textKey: "XP_POINTS_WON" }
            Reward { id: league; objectName: "LeagueReward"; width: prizes.share; picture: "ui/pictures/trophy"; textKey: "TIERS_POINTS_WON" }
        }
        // It keeps its room once the advert is watched, so that nothing moves under the player's finger.
        Item {
            objectName: "AdOffer"
            anchors.horizontalCenter: parent.horizontalCenter
            width: offer.width
            height: offer.height

            AdButton { id: offer; objectName: "WatchAd"; kind: "gold"; showsPrize: true }
            Label { anchors.fill: parent; visible: !offer.visible; size: Look.headingType; textKey: "AD_REWARD_READY"; color: Look.green }
        }
    }
    Button { objectName: "Continue"; anchors.horizontalCenter: parent.horizontalCenter; width: offer.width }
    Row {
        objectName: "OnlineInfo"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16

        Label {
            anchors.verticalCenter: cost.verticalCenter
            size: Look.smallType
            color: Look.muted
            textPattern: "{0} · {1}"
            textKeys: ["ONLINE_GAME", "TO_ENTER"]
            fontSizeMode: Text.FixedSize
            wrapMode: Text.NoWrap
        }
        Amount { id: cost; size: Look.smallType }
    }
    XpBar {
        id: xp
        objectName: "XpBar"
        parent: screen
        opacity: screen.faceOpacity
        x: (screen.width - width - (diamonds.visible ? diamonds.width + Look.gap : 0)) / 2
        y: screen.barsY
        width: diamonds.visible ? 620 : 840
    }
    Item {
        id: diamonds
        objectName: "DiamondsSlot"
        parent: screen
        opacity: screen.faceOpacity
        x: xp.visible ? xp.x + xp.width + Look.gap : (screen.width - width) / 2
        y: screen.barsY + 10
        width: balance.width
        height: balance.height

        DiamondsBar { id: balance; objectName: "Diamonds" }
    }
}
