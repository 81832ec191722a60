import QtQuick
import Brannoch.Kit

// A button of the kit: glass, or filled with the accent for the one main action of a page. Hover, pressed and
// disabled each have their own look; its face grows a little under the pointer and gives a little at each click,
// which also sounds.
Item {
    id: button
    property string text
    property string icon
    property bool filled: false
    property string tooltip
    signal clicked

    implicitWidth: Math.max(Theme.control, row.implicitWidth + 2 * Theme.gap)
    implicitHeight: Theme.control
    opacity: enabled ? 1 : 0.45

    onVisibleChanged: if (!visible)
                          animator.deactivate()
    onEnabledChanged: if (!enabled)
                          animator.deactivate()

    ButtonAnimator {
        id: animator
        target: face
    }

    Item {
        id: face
        objectName: "buttonFace"
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: button.filled ? (mouse.pressed ? Qt.darker(Theme.accent, 1.15) : mouse.containsMouse ? Qt.lighter(Theme.accent, 1.06) : Theme.accent)
                                 : (mouse.pressed ? Theme.glassPressed : mouse.containsMouse ? Theme.glassHover : Theme.glass)
            border.width: button.filled ? 0 : 1.5
            border.color: Theme.edgeBottom
        }
        Row {
            id: row
            anchors.centerIn: parent
            spacing: Theme.unit * 1.5
            Icon {
                visible: button.icon !== ""
                name: button.icon
                color: button.filled ? Theme.accentText : Theme.text
                font.pixelSize: 30
                anchors.verticalCenter: parent.verticalCenter
            }
            KitText {
                visible: button.text !== ""
                text: button.text
                color: button.filled ? Theme.accentText : Theme.text
                font.weight: Font.DemiBold
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: animator.enter()
        onExited: animator.exit()
        onClicked: {
            animator.click();
            Feedback.click();
            button.clicked();
        }
    }
}
