import QtQuick
import Kit

// A team's two avatars, shoulder to shoulder, named as SeatPortrait looks for them.
Item {
    id: team

    property bool ours: true
    property real size: 112

    width: size * 1.82
    height: size

    Avatar { objectName: team.ours ? "Face3" : "Face4"; x: team.width - width; width: team.size }
    Avatar { objectName: team.ours ? "Face1" : "Face2"; width: team.size }
}
