import QtQuick
import Engine
import Kit

Popup {
    // Magnifies the small icons that land on a bar, as StoreRow does at their start.
    component Landing: Item { objectName: "Landing"; x: 52; y: 55; scale: 2.5 }
    component Heading: Label { width: parent.width; height: 64; size: Look.headingType; color: Look.gold }
    component Advert: StoreRow {
        AdButton { objectName: "WatchAd"; x: 506; y: 62; width: 314; height: 140; size: 38 }
    }
    component Pack: StoreRow {
        // As in the remote store's list.
        property string productId

        picture: "ui/pictures/wands"
        nameKey: "MAGIC_WANDS"

        Button { objectName: "Buy"; x: 506; y: 62; width: 314; height: 140; kind: "gold"; picture: "ui/pictures/diamond" }
    }

    titleKey: "STORE"
    popDelay: 0.5
    spacing: Look.gap

    Item {
        width: parent.width
        height: Look.touch

        DiamondsBar { objectName: "Diamonds"; width: 400; Landing {} }
        WandsBar { objectName: "Wands"; x: parent.width - width; width: 400; Landing {} }
    }
    Heading { visible: diamondsAd.visible || wandsAd.visible; textKey: "FREE" }
    Advert { id: diamondsAd; objectName: "DiamondsAd"; picture: "ui/pictures/diamonds"; nameKey: "CURRENCY_DIAMONDS" }
    Advert { id: wandsAd; objectName: "WandsAd"; picture: "ui/pictures/wand"; nameKey: "MAGIC_WANDS" }
    Heading { visible: packs.height > 0; textKey: "BUY" }
    Column {
        id: packs
        width: parent.width
        spacing: Look.gap

        Pack { objectName: "Pack1"; productId: "ingame.wands.1" }
        Pack { objectName: "Pack2"; productId: "ingame.wands.2" }
        Pack { objectName: "Pack3"; productId: "ingame.wands.3" }
    }
    Label { width: parent.width; size: Look.smallType; color: Look.muted; textKey: "MAGIC_WAND_INFO" }
}
