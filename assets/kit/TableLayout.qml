pragma Singleton
import QtQuick
import Engine

// Where everything on the table lies, in canvas units from the stage's top left corner. The cards, the seats, the
// overlay and the bid picker all read their places here, so none of them covers another. Lists by seat hold seats
// 1 to 4 (you, left, partner, right) at indexes 0 to 3.
QtObject {
    readonly property real middle: Stage.width / 2
    // The height that a screen has beyond 16:9.
    readonly property real spare: Stage.height - 1920
    readonly property real margin: byShape(36, 20, 20)

    // From the bottom up: the advert's strip, the row of buttons, your hand.
    readonly property rect banner: Qt.rect(0, Stage.height - 150, Stage.width, 150)
    readonly property rect buttonRow: Qt.rect(margin, banner.y - 126, Stage.width - 2 * margin, 120)
    readonly property size card: Qt.size(225, 315)
    // The centre of the middle card of a full hand, and how far to the side and down the outer cards are from it.
    readonly property real handY: buttonRow.y - 200 - spare * 0.1
    readonly property real handReach: Math.min(middle - 140, 530)
    readonly property real handDrop: byShape(30, 24, 26)

    readonly property real panelWidth: byShape(360, 310, 310)
    readonly property rect ourPanel: Qt.rect(margin, 24 + spare * 0.08, panelWidth, 200)
    readonly property rect theirPanel: Qt.rect(Stage.width - margin - panelWidth, ourPanel.y, panelWidth, 200)

    // The bots' hands reach this far in from the left, top and right edges.
    readonly property real sideHandDepth: byShape(120, 64, 64)
    readonly property real topHandDepth: 80 + spare * 0.15

    readonly property real avatarSize: 150
    readonly property var avatars: [
        Qt.point(middle, handY - 302 - spare * 0.1),
        Qt.point(sideHandDepth + byShape(120, 88, 88), trick.y),
        Qt.point(middle, topHandDepth + 90 + spare * 0.03),
        Qt.point(Stage.width - sideHandDepth - byShape(120, 88, 88), trick.y)]
    // From an avatar's centre to that of its tricks-over-bid counter, which is at most 150 by 56.
    readonly property point counterOffset: Qt.point(0, 76)
    // From an avatar's centre to that of its balloon, which is at most 150 by 140.
    readonly property var balloonOffsets: [Qt.point(165, -10), Qt.point(0, -160), Qt.point(150, 100), Qt.point(0, -160)]

    readonly property point trick: Qt.point(middle, 786 + spare * 0.5)
    readonly property real trickScale: byShape(0.88, 0.88, 0.94)
    readonly property real trickReachX: (card.width * trickScale - 8) * byShape(1.06, 1, 0.98)
    readonly property real trickReachY: card.height * trickScale / 2 - 2
    readonly property var slots: [
        Qt.point(middle, trick.y + trickReachY), Qt.point(middle - trickReachX, trick.y),
        Qt.point(middle, trick.y - trickReachY), Qt.point(middle + trickReachX, trick.y)]
    // The centre of the partner's cards while the wand shows them.
    readonly property real revealY: avatars[2].y + 222 + spare * 0.08

    readonly property rect wandButton: Qt.rect(Stage.width - margin - 170, avatars[0].y - 85, 150, 150)
    // Free while you bid: the column between the opponents, and the band from their counters down to your cards. Both
    // take in your own avatar, which has nothing to say yet.
    readonly property rect bidColumn: Qt.rect(middle - 305, avatars[2].y + 215, 610, handY - avatars[2].y - 385)
    readonly property rect bidBand: Qt.rect(middle - 500, trick.y + 115, 1000, handY - trick.y - 285)
    // Covers the stage and has the trick in its centre, where the felts have their ring.
    readonly property rect felt: Qt.rect(0, 2 * trick.y - Stage.height, Stage.width, 2 * (Stage.height - trick.y))

    function byShape(for4x3, for16x9, for18x9) {
        return [for4x3, for16x9, for18x9][Stage.shape]
    }
}
