import QtQuick
import Brannoch.Kit

// A language's own small badge: its letters on a rounded accent plate.
Rectangle {
    id: badge
    property string letters
    implicitWidth: Theme.control + Theme.unit * 2
    implicitHeight: Theme.control - Theme.unit
    radius: Theme.unit * 1.5
    color: Theme.glassInner
    border.width: 1.5
    border.color: Theme.accent

    KitText {
        anchors.centerIn: parent
        text: badge.letters
        color: Theme.accent
        font.weight: Font.Bold
        font.pixelSize: Theme.sizeSmall
    }
}
