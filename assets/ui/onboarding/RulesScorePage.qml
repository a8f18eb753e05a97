import QtQuick
import Engine
import Kit

// What a bid of five scores when it is made, made with two bags, and missed.
CarouselPage {
    component Outcome: Well {
        id: outcome

        property int tricks
        property alias points: points.text

        x: Look.gap
        width: parent.width - 2 * x
        height: 184

        Repeater {
            model: Math.max(5, outcome.tricks)

            Item {
                x: 20 + index * 84
                y: 36
                width: 80
                height: 112

                CardPicture { anchors.centerIn: parent; width: 88; visible: index < Math.min(5, outcome.tricks) }
                Sprite { anchors.centerIn: parent; width: 100; height: 100; visible: index >= 5; source: "ui/pictures/sandbag" }
                Plate {
                    anchors.fill: parent
                    visible: index >= outcome.tricks
                    radius: 10
                    color: "transparent"
                    borderWidth: Look.edge
                    borderColor: Look.coral

                    Icon { anchors.centerIn: parent; width: 48; name: "close"; tint: Look.coral }
                }
            }
        }
        Label {
            id: points
            x: 610
            width: 160
            height: parent.height
            size: 76
            align: "end"
            color: outcome.tricks < 5 ? Look.coral : Look.green
        }
    }

    headingKey: "SCORE"

    ShadowLabel { x: Look.gap; y: 16; width: parent.width - 2 * x; height: 88; size: Look.headingType; textKey: "BID_TEAM_TOTAL"; textParams: ["5"] }
    Outcome { y: 116; tricks: 5; points: "+50" }
    Outcome { y: 316; tricks: 7; points: "+52" }
    Outcome { y: 516; tricks: 4; points: "-50" }
}
