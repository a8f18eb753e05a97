import QtQuick
import Engine
import Kit

// The look of UIFortuneWheelSlice. It lies on the disc of a PrizeWheel, `number` slices clockwise from the top.
Item {
    id: slice

    property int number
    property alias picture: prize.source
    property alias amount: amount.text

    objectName: "Slice"
    x: (parent.width - width) / 2
    width: 308
    height: 400
    transformOrigin: Item.Bottom
    rotation: 45 * number

    Sprite { id: light; anchors.fill: parent; opacity: 0; source: "ui/wheel/wedge"; tint: Look.kinds.gold.top }
    Sprite { anchors.centerIn: prize; width: 200; height: 200; opacity: 0.45; source: "ui/pictures/glow" }
    Sprite { id: prize; objectName: "Picture"; x: 89; y: 46; width: 130; height: 130 }
    ShadowLabel { id: amount; objectName: "Amount"; x: 90; y: 170; width: 128; height: 76; size: 64; wrapMode: Text.NoWrap }
    Sprite { id: shade; anchors.fill: parent; opacity: 0; source: "ui/wheel/wedge"; tint: Look.night }
    Clip {
        name: "Ani_None"
        aliases: ["Ani_Avatar", "Ani_Diamonds", "Ani_MagicWand", "Ani_GamesWon"]
        Track { target: light; property: "opacity"; times: [0]; values: [0] }
        Track { target: shade; property: "opacity"; times: [0]; values: [0] }
        Track { target: prize; property: "scale"; times: [0]; values: [1] }
    }
    Clip {
        name: "Ani_NoneWinning"
        aliases: ["Ani_AvatarWinning", "Ani_DiamondsWinning", "Ani_MagicWandWinning", "Ani_GamesWonWinning"]
        Track { target: light; property: "opacity"; times: [0, 0.25, 1.6, 2.8]; values: [0, 0.6, 0.3, 0] }
        Track { target: prize; property: "scale"; times: [0, 0.35, 2.8]; values: [1, 1.25, 1] }
    }
    Clip {
        name: "Ani_NoneNotWinning"
        aliases: ["Ani_AvatarNotWinning", "Ani_DiamondsNotWinning", "Ani_MagicWandNotWinning", "Ani_GamesWonNotWinning"]
        Track { target: shade; property: "opacity"; times: [0, 0.3]; values: [0, 0.55] }
    }
}
