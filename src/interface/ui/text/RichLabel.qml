import QtQuick
import Brannoch.Kit

// The one label for the game's marked-up texts: bold, colours, alpha, sizes and pictograms. Give it a text key and
// its arguments, which show literally (names typed by players go there), or markup that the game made itself.
// `revealed` shows only that many characters and keeps the rest in place, invisible (typed texts).
Text {
    id: label
    property string key
    property var args: []
    property bool capitalise: true
    property string markup
    property int revealed: -1
    readonly property string source: key.length > 0 ? Texts.formatRich(key, args, capitalise) : markup
    readonly property int visibleLength: Texts.visibleLength(source)

    text: Texts.styled(source, color, font.pixelSize, revealed)
    textFormat: Text.StyledText
    color: Theme.text
    font.family: Theme.font
    font.pixelSize: Theme.sizeBody
    elide: Text.ElideRight
}
