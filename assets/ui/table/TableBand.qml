import QtQuick
import Kit

// A gold-edged band across the table, on which the game makes its announcements.
Rectangle {
    width: parent.width
    gradient: Gradient {
        GradientStop { position: 0; color: Look.panelLight }
        GradientStop { position: 1; color: Look.night }
    }

    Rectangle { width: parent.width; height: Look.edge + 2; color: Look.gold }
    Rectangle { y: parent.height - height; width: parent.width; height: Look.edge + 2; color: Look.gold }
    Rectangle { y: parent.height; width: parent.width; height: 12; color: Look.shadow }
}
