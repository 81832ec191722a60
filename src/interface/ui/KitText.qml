import QtQuick
import Brannoch.Kit

// Plain lettering of the kit: Inter in the theme's colour, elided rather than overlapping.
Text {
    property bool secondary: false
    color: secondary ? Theme.textSecondary : Theme.text
    font.family: Theme.font
    font.pixelSize: Theme.sizeBody
    elide: Text.ElideRight
    textFormat: Text.PlainText
}
