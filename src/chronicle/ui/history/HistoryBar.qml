import QtQuick
import Brannoch.Kit

// A labelled bar of the games history: technology, design or an aspect against the studio's best.
Column {
    id: labelled
    property string label
    property real value: 0
    property color tint: Theme.accent
    spacing: Theme.unit / 2
    onValueChanged: bar.setValue(value)
    KitText {
        width: parent.width
        elide: Text.ElideRight
        text: labelled.label
        secondary: true
        font.pixelSize: Theme.sizeSmall
    }
    CustomProgressBar {
        id: bar
        width: parent.width
        graphic: labelled.tint
        Component.onCompleted: bar.setValue(labelled.value)
    }
}
