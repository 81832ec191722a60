import QtQuick
import Brannoch.Kit

// One figure of a company beside the market's largest: a bar and its text with a pictogram.
Column {
    id: figure
    property real value
    property string markup
    property color graphic: Theme.accent
    spacing: Theme.unit

    onValueChanged: bar.valueTransition(figure.value, 0.25)
    Component.onCompleted: bar.setValue(figure.value)

    RichLabel {
        width: parent.width
        markup: figure.markup
        font.pixelSize: Theme.sizeSmall
    }
    CustomProgressBar {
        id: bar
        width: parent.width
        height: Theme.unit
        graphic: figure.graphic
    }
}
