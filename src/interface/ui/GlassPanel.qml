import QtQuick
import Brannoch.Kit

// Frosted glass: white at 8 % over the ground, with a hairline edge that is brighter on top.
Item {
    id: panel
    property real radius: Theme.radius
    property color tint: Theme.glass

    Rectangle {
        anchors.fill: parent
        radius: panel.radius
        color: panel.tint
        border.width: 1.5
        border.color: Theme.edgeBottom
    }
    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: parent.height / 2
        clip: true
        Rectangle {
            width: panel.width
            height: panel.height
            radius: panel.radius
            color: "transparent"
            border.width: 1.5
            border.color: Theme.edgeTop
        }
    }
}
