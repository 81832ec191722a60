import QtQuick
import Brannoch.Kit

// A quiet line at the foot of the desktop that tells a new player what to do.
Rectangle {
    property alias text: label.text

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: Theme.gap * 2
    width: label.implicitWidth + 2 * Theme.gap
    height: Theme.control
    radius: height / 2
    color: Theme.glassInner
    border.color: Theme.edgeBottom
    border.width: 1

    KitText {
        id: label
        anchors.centerIn: parent
        secondary: true
        font.pixelSize: Theme.sizeSmall
    }
}
