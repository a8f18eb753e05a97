import QtQuick
import Kit

// Offers a rewarded advert; RewardedAdButton is its behaviour. With `showsPrize`, the prize stands behind the caption,
// and its number is the part "Value".
Button {
    id: button

    property bool showsPrize
    property alias prizePicture: prize.picture
    property alias prize: prize.text

    icon: "video"
    textKey: "WATCH_AD"
    endRoom: showsPrize ? prize.width + Look.gap : 0
    width: showsPrize ? 680 : 520

    Amount {
        id: prize
        anchors { right: parent.right; rightMargin: Look.gap + 12; verticalCenter: parent.verticalCenter }
        visible: button.showsPrize
        size: button.size
        color: button.colors.text
    }
}
