import QtQuick
import Engine
import Kit

Popup {
    titleKey: "GAME_SCORE"

    Item {
        id: teams
        width: parent.width
        height: 440

        Repeater {
            model: 2

            TeamCard {
                x: index * (teams.width - width)
                width: 404
                height: teams.height
                ours: index === 0
                faceSize: 172

                ShadowLabel { objectName: "Score"; x: 40; y: parent.headroom - 12; width: parent.width - 80; height: 160; size: 124; text: "0"; wrapMode: Text.NoWrap }
            }
        }
        Plate {
            anchors.centerIn: parent
            width: 112
            height: 112
            radius: 56
            color: Look.kinds.gold.top
            bottomColor: Look.kinds.gold.bottom
            borderWidth: 6
            borderColor: Look.panel

            Label { anchors { fill: parent; margins: 14 } textKey: "VERSUS"; color: Look.ink; wrapMode: Text.NoWrap }
        }
    }
    Label { objectName: "Message"; width: parent.width; color: Look.muted }
    Button { objectName: "Continue"; anchors.horizontalCenter: parent.horizontalCenter; textKey: "CONTINUE" }
}
