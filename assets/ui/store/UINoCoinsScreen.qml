import QtQuick
import Kit

Popup {
    titleKey: "NOT_ENOUGH_COINS"
    popDelay: 0.5

    AdOffer {
        picture: "ui/pictures/diamonds"

        DiamondsBar { objectName: "Diamonds"; x: (parent.width - width) / 2 }
    }
    Label { width: parent.width; size: 48; textKey: "NOT_ENOUGH_COINS_AD_MSG" }
    AdButton { objectName: "WatchAd"; anchors.horizontalCenter: parent.horizontalCenter }
}
