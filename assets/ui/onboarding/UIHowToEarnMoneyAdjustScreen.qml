import QtQuick
import Engine
import Kit

Carousel {
    component Limelight: Sprite { anchors.centerIn: parent; width: 700; height: 700; opacity: 0.45; source: "ui/pictures/rays" }

    titleKey: "RULES_EARN_MONEY"
    pages: [
        CarouselPage {
            headingKey: "PLAY_ROUNDS"
            messageKey: "PLAY_ROUNDS_MSG"

            Limelight {}
            CardFan { x: 287; y: 70; width: 270; cards: ["JS", "QS", "KS", "AS"]; step: 14; reach: 1.6 }
            Sprite { x: 252; y: 360; width: 340; height: 340; source: "ui/pictures/diamonds" }
        },
        CarouselPage {
            headingKey: "TRACK_PROGRESS"
            messageKey: "TRACK_PROGRESS_MSG"

            Limelight {}
            Sprite { x: 50; y: 230; width: 210; height: 210; rotation: -10; source: "ui/pictures/star" }
            Sprite { x: 584; y: 230; width: 210; height: 210; rotation: 10; source: "ui/pictures/trophy" }
            Avatar { x: 272; y: 130; width: 300; picture: "emoji:🦊" }
            Bar { x: 122; y: 520; width: 600; height: 80; progress: 0.7; fill: Look.gold }
        },
        CarouselPage {
            headingKey: "CASH_OUT"
            messageKey: "CASH_OUT_MSG"

            Limelight {}
            Repeater {
                model: ["02", "04", "08"]

                Sprite {
                    x: 167 + index * 140
                    y: index === 1 ? 60 : 84
                    width: 230
                    height: 322
                    rotation: (index - 1) * 14
                    source: "themes/backs/BackCardTheme" + modelData
                }
            }
            Avatar { x: 70; y: 450; width: 200; picture: "emoji:🦁" }
            Sprite { x: 292; y: 420; width: 260; height: 260; source: "ui/pictures/diamonds" }
            Sprite { x: 564; y: 440; width: 220; height: 220; source: "ui/pictures/wands" }
        }
    ]
}
