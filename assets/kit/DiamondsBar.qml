import QtQuick
import Engine
import Kit

// The look of UIDiamondsBarRenderer: the balance, a plus that opens the store, and the latest change on its lower edge.
// It is lifted above its screen, so it must not stand directly in a Row, a Column or a Popup: wrap it in an Item.
Item {
    id: bar

    property alias picture: mark.source

    width: 380
    height: Look.touch

    Plate {
        anchors { fill: parent; leftMargin: 36; topMargin: 12; bottomMargin: 12 }
        radius: height / 2
        color: Look.night
        borderWidth: 3
        borderColor: Look.line
    }
    Sprite { id: mark; objectName: "Source"; y: 3; width: 104; height: 104; source: "ui/pictures/diamond" }
    Label {
        objectName: "Balance"
        x: 108
        y: 16
        width: parent.width - x - (store.visible ? 100 : 36)
        height: parent.height - 34
        size: Look.headingType
        wrapMode: Text.NoWrap
    }
    Touch {
        id: store
        objectName: "OpenStore"
        anchors.fill: parent
        sound: "ButtonNormal"

        Plate {
            readonly property var colors: Look.kinds[store.interactable ? "go" : "off"]

            x: parent.width - 90
            anchors.verticalCenter: parent.verticalCenter
            width: 90
            height: 90
            radius: 45
            scale: store.pressed ? 0.9 : 1
            color: colors.top
            bottomColor: colors.bottom
            borderWidth: 3
            borderColor: "#59ffffff"

            Icon { anchors.centerIn: parent; width: 52; name: "plus" }
        }
    }
    Plate {
        objectName: "Change"
        x: (parent.width - width) / 2 + 20
        y: parent.height - 24
        width: change.width + 44
        height: 56
        visible: false
        radius: 28
        color: Look.kinds[change.text.startsWith("-") ? "danger" : "go"].bottom
        borderWidth: 3
        borderColor: Look.cream

        Label {
            id: change
            objectName: "ChangeAmount"
            anchors.centerIn: parent
            size: Look.smallType
            fontSizeMode: Text.FixedSize
            wrapMode: Text.NoWrap
        }
    }
}
