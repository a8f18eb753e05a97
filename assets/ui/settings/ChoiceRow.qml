import QtQuick
import Kit

// A setting with two values. Its children are the two `Choice`s.
SettingRow {
    default property alias choices: pair.data

    controlRoom: pair.width + 36
    interactable: false

    Row { id: pair; x: parent.width - width - 20; anchors.verticalCenter: parent.verticalCenter; spacing: 10 }
}
