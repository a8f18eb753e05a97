import QtQuick
import Kit

Popup {
    titleKey: "NO_MAGIC_WANDS"
    popDelay: 0.5

    AdOffer {
        picture: "ui/pictures/wands"

        WandsBar { objectName: "Wands"; x: (parent.width - width) / 2; width: 300 }
    }
    Label { width: parent.width; size: 48; textKey: "NO_MAGIC_WANDS_MSG" }
    Row {
        spacing: Look.gap

        Button { objectName: "Store"; width: 360; kind: "plain"; icon: "store"; textKey: "STORE" }
        AdButton { objectName: "WatchAd"; width: 460 }
    }
}
