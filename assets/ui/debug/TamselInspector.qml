import QtQuick
import Engine
import Kit

// Its words are for developers alone: they come from the code, untranslated.
Item {
    anchors.fill: parent

    Sheet {
        id: sheet
        objectName: "Root"

        property int tab
        property Component row: Plate {
            width: rows.width
            height: 132
            radius: Look.radius
            color: Look.row

            Label { id: name; objectName: "Name"; x: 28; y: 12; width: (action.visible ? action.x : parent.width) - 2 * x; height: 52; size: Look.smallType; align: "start" }
            Label { objectName: "Value"; x: 28; y: 66; width: name.width; height: 52; size: Look.smallType; align: "start"; color: Look.ice; wrapMode: Text.WrapAnywhere; elide: Text.ElideRight }
            Button { id: action; objectName: "Action"; x: parent.width - width - 12; y: 11; width: 200; height: Look.touch; size: Look.smallType; kind: "gold" }
        }

        Row {
            spacing: 12

            Repeater {
                model: ["Local", "Remote", "Functions", "Watches"]

                Button {
                    objectName: modelData
                    width: (list.width - 36) / 4
                    height: Look.touch
                    size: Look.smallType
                    kind: index === sheet.tab ? "gold" : "plain"
                }
            }
        }
        ScrollView {
            id: list
            objectName: "List"
            y: Look.touch + Look.gap
            width: parent.width
            height: sync.y - y - Look.gap

            Column { id: rows; objectName: "Rows"; width: parent.width - 20; spacing: 12 }
        }
        Label { objectName: "Empty"; anchors.fill: list; visible: rows.children.length === 0; color: Look.muted }
        Button { id: sync; objectName: "Sync"; y: parent.height - height; width: parent.width; icon: "globe" }
        Touch {
            objectName: "JsonView"
            anchors.fill: list

            Plate { anchors.fill: parent; radius: Look.radius; color: Look.night }
            IconButton { objectName: "Back"; x: 16; y: 16; icon: "back" }
            Label { objectName: "JsonName"; x: 150; y: 16; width: parent.width - x - Look.gap; height: Look.touch; align: "start"; color: Look.gold }
            ScrollView {
                objectName: "JsonScroll"
                contentHeight: json.height
                anchors { fill: parent; margins: Look.gap; topMargin: 150 }

                TextEdit {
                    id: json
                    objectName: "JsonText"
                    width: parent.width - 20
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.WrapAnywhere
                    color: Look.cream
                    selectionColor: Look.line
                    font { family: Stage.fontFamily; bold: true; pixelSize: Look.smallType }
                }
            }
        }
    }
}
