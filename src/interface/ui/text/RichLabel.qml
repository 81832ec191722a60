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
    property alias markup: styling.markup
    property alias revealed: styling.revealed
    readonly property alias source: styling.source
    readonly property alias visibleLength: styling.visibleLength

    // Writes the label's text.
    RichLabelStyling {
        id: styling
        label: label
        keyed: label.key.length > 0
        keyMarkup: label.key.length > 0 ? Texts.formatRich(label.key, label.args, label.capitalise) : ""
        color: label.color
        pixelSize: label.font.pixelSize
    }

    textFormat: Text.StyledText
    color: Theme.text
    font.family: Theme.font
    font.pixelSize: Theme.sizeBody
    elide: Text.ElideRight
}
