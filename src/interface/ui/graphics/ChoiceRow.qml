import QtQuick
import Brannoch.Kit

// A setting with its name on the left and its choices on the right; the choices are named after the row
// (`<row>_<index>`).
Item {
    id: row
    property string label
    property var options: []
    property int current: -1
    signal chosen(int index)

    implicitWidth: 720
    implicitHeight: Theme.control

    KitText {
        anchors.left: parent.left
        anchors.right: choices.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
    }
    Row {
        id: choices
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.unit
        Repeater {
            model: row.options
            delegate: ChoiceButton {
                required property var modelData
                required property int index
                objectName: row.objectName + "_" + index
                text: modelData
                selected: index === row.current
                onClicked: row.chosen(index)
            }
        }
    }
}
