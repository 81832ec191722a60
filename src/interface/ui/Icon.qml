import QtQuick
import Brannoch.Kit

// A pictogram from the icon font, named by its ligature ("close", "settings").
Text {
    property string name
    text: name
    color: Theme.text
    font.family: Theme.icons
    font.pixelSize: 32
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
