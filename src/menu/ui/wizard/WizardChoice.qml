import QtQuick
import Brannoch.Kit

// A named choice of the wizard: its caption on the left and the kit's arrows selector on the right.
Item {
    id: choice
    property string caption
    property alias model: selector.model
    property alias selectorName: selector.objectName
    property int current: 0
    signal chosen(int item)

    height: Theme.control
    KitText {
        anchors.left: parent.left
        anchors.right: selector.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        text: choice.caption
        secondary: true
        elide: Text.ElideRight
    }
    ListButtonSelector {
        id: selector
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 360
        Component.onCompleted: selector.selectItem(choice.current)
        onSelected: item => choice.chosen(item)
    }
}
