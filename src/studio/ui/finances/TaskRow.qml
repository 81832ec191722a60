import QtQuick
import Brannoch.Kit

// A running contract's progress on one side: its icon, its bar and the numbers.
Item {
    id: row
    property string icon
    property color colour
    property real value
    property string text

    implicitHeight: Theme.control

    Icon {
        id: mark
        name: row.icon
        color: row.colour
        font.pixelSize: Theme.sizeHeading
        anchors.verticalCenter: parent.verticalCenter
    }
    CustomProgressBar {
        id: bar
        anchors.left: mark.right
        anchors.leftMargin: Theme.unit * 2
        anchors.right: figures.left
        anchors.rightMargin: Theme.unit * 2
        anchors.verticalCenter: parent.verticalCenter
        height: Theme.unit * 2
        graphic: row.colour
        Component.onCompleted: bar.setValue(row.value)
    }
    onValueChanged: bar.valueTransition(row.value, 0.25)
    KitText {
        id: figures
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.unit * 24
        horizontalAlignment: Text.AlignRight
        text: row.text
        font.pixelSize: Theme.sizeSmall
    }
}
