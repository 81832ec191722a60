import QtQuick
import Brannoch.Kit

// One answer of a dilemma: a wide glass row with its text. Its label pulses red when the answer is refused.
Item {
    id: choice
    property string text
    readonly property alias label: label
    signal clicked

    implicitHeight: Theme.control + Theme.unit * 2
    opacity: 0

    ButtonAnimator {
        id: animator
        target: face
    }
    Rectangle {
        id: face
        anchors.fill: parent
        radius: Theme.radiusInner
        color: !choice.enabled ? Theme.glassPressed : mouse.pressed ? Theme.glassPressed : mouse.containsMouse ? Theme.glassHover : Theme.glass
        border.width: 1.5
        border.color: mouse.containsMouse && choice.enabled ? Theme.edgeTop : Theme.edgeBottom

        KitText {
            id: label
            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: Theme.gap
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            text: choice.text
            color: choice.enabled ? Theme.text : Theme.textDisabled
            font.weight: Font.DemiBold
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        enabled: choice.enabled && choice.opacity > 0
        cursorShape: Qt.PointingHandCursor
        onEntered: animator.enter()
        onExited: animator.exit()
        onClicked: {
            animator.click();
            choice.clicked();
        }
    }
}
