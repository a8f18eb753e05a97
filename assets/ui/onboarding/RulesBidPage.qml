import QtQuick
import Engine
import Kit

// Three sure tricks in a hand, and how two bids make the team's.
CarouselPage {
    component Bidder: Avatar {
        property alias bid: token.text
        property alias nameKey: name.textKey

        y: 20
        width: 140

        Token { id: token; x: 96; y: -8; width: 76 }
        Label { id: name; x: -40; y: 142; width: 220; height: 52; size: Look.smallType }
    }

    headingKey: "BID"

    CardFan {
        x: 312
        y: 96
        width: 220
        cards: ["4D", "9D", "7C", "5H", "AH", "KS", "AS"]
        marked: ["AH", "KS", "AS"]
        step: 7.2
    }
    Well {
        x: Look.gap
        y: 482
        width: parent.width - 2 * x
        height: 218

        Bidder { x: 44; picture: "emoji:🦊"; bid: "3"; nameKey: "YOU" }
        Label { x: 226; y: 40; width: 80; height: 100; size: 80; text: "+" }
        Bidder { x: 316; picture: "emoji:🐼"; bid: "2"; nameKey: "PARTNER" }
        Label { x: 506; y: 40; width: 80; height: 100; size: 80; text: "=" }
        Token { x: 608; y: 20; width: 140; golden: true; text: "5" }
        Label { x: 568; y: 162; width: 220; height: 52; size: Look.smallType; color: Look.gold; textKey: "TEAM" }
    }
}
