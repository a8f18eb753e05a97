import QtQuick
import Engine

// A league's crest on its halo. A trophy stands in until the league is known.
Item {
    objectName: "Crest"
    width: 260
    height: width

    Sprite { objectName: "Halo"; anchors.centerIn: parent; width: parent.width * 1.12; height: width }
    Sprite { objectName: "DropShadow"; anchors.fill: parent }
    Sprite { objectName: "Badge"; anchors.fill: parent; source: "ui/pictures/trophy" }
}
