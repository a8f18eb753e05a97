import QtQuick
import Engine
import Kit

Popup {
    titleKey: "ACCESS_CODE"
    panelWidth: 860

    Well {
        width: parent.width
        height: 150

        Label { objectName: "Display"; anchors { fill: parent; margins: 16 } size: 80; color: Look.gold; wrapMode: Text.WrapAnywhere }
    }
    Grid {
        id: keys
        width: parent.width
        columns: 3
        spacing: 20

        Repeater {
            model: "123456789*0#".split("")

            Button {
                readonly property string digit: modelData

                objectName: "Key" + digit
                width: (keys.width - 2 * keys.spacing) / 3
                height: 150
                kind: "plain"
                size: Look.titleType
                text: digit
            }
        }
    }
    Row {
        spacing: 20

        Button { objectName: "Clear"; width: 372; kind: "danger"; textKey: "CLEAR" }
        Button { objectName: "Confirm"; width: 372; textKey: "OK" }
    }
}
