import QtQuick
import Engine

// The curve that a hand lies along, described by where the cards of a full hand should be.
Item {
    // In canvas units: the middle card's centre, the way from it to the last card, and how far the outer cards droop.
    property point centre
    property point reach
    property real drop: 0
    property real cardScale: 1

    // The arc in table units. The last of thirteen cards lies at 12/13 of it, so it runs on for one card's step.
    readonly property real overrun: 7 / 6
    readonly property real startX: tableX(centre.x - reach.x)
    readonly property real startY: tableY(centre.y - reach.y + drop)
    readonly property real endX: tableX(centre.x + reach.x * overrun)
    readonly property real endY: tableY(centre.y + reach.y * overrun + drop * overrun * overrun)
    readonly property real middleY: tableY(centre.y + reach.y * (overrun - 1) / 2 - drop * overrun)

    function tableX(x) { return (x - Stage.width / 2) / Stage.worldUnit }
    function tableY(y) { return (Stage.height / 2 - y) / Stage.worldUnit }
}
