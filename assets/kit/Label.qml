import QtQuick
import Engine
import Kit

// Plain text that wraps and shrinks to fit. Give it a width, and a height unless it may grow.
Text {
    // A text to show in the player's language, with its arguments; or several, joined by `textPattern`.
    property string textKey
    property bool upperCase
    property var textParams: []
    property var textKeys: []
    property string textPattern

    property int size: Look.bodyType
    // The number of a font key: 1 to 5 are stroked, 9 is underlaid.
    property int variant
    property string family: Stage.fontFamily
    property bool rightToLeft
    // Where lines stand: "center", or the "start" or "end" of a left-to-right line.
    property string align: "center"

    textFormat: Text.PlainText
    color: Look.cream
    font.family: family
    font.bold: true
    font.pixelSize: size
    font.hintingPreference: Font.PreferNoHinting
    fontSizeMode: Text.Fit
    minimumPixelSize: Math.min(20, size)
    wrapMode: Text.WordWrap
    // Without a limit, a label that may grow would shrink to one line instead of wrapping.
    maximumLineCount: 999
    horizontalAlignment: align === "start" ? Text.AlignLeft : align === "end" ? Text.AlignRight : Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    style: variant === 9 ? Text.Raised : variant >= 1 && variant <= 5 ? Text.Outline : Text.Normal
    styleColor: Look.night
}
