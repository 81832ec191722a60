import QtQuick
import Brannoch.Kit

// One choice of a setting: a glass pill that shows the chosen one with the accent.
Item {
    id: choice
    property string text
    property bool selected: false
    signal clicked

    implicitWidth: Math.max(Theme.control + Theme.unit * 2, label.implicitWidth + 2 * Theme.gap)
    implicitHeight: Theme.control
    opacity: enabled ? 1 : 0.45

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: mouse.pressed ? Theme.glassPressed : (mouse.containsMouse || choice.selected) ? Theme.glassHover : Theme.glassInner
        border.width: choice.selected ? 2 : 1.5
        border.color: choice.selected ? Theme.accent : Theme.edgeBottom
    }
    KitText {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, choice.width - 2 * Theme.unit)
        horizontalAlignment: Text.AlignHCenter
        text: choice.text
        color: choice.selected ? Theme.accent : Theme.text
        font.weight: choice.selected ? Font.DemiBold : Font.Normal
        font.pixelSize: Theme.sizeSmall
    }
    HitArea {
        id: mouse
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: choice.clicked()
    }
}
