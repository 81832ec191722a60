import QtQuick
import Brannoch.Kit

// A large glass button of a menu, with a pictogram and a label: it brightens and grows a little on hover and gives
// when pressed.
Item {
    id: button
    property string text
    property string icon
    signal clicked

    implicitWidth: Math.max(Theme.control, row.implicitWidth + 2 * Theme.gap)
    implicitHeight: Theme.control + Theme.unit
    opacity: enabled ? 1 : 0.45

    LumenpaneAnimator {
        id: look
        preset: 2
        active: button.enabled && button.visible
        hovered: mouse.containsMouse
        pressed: mouse.pressed
    }

    GlassPanel {
        anchors.fill: parent
        radius: height / 2
        tintScale: look.opacity
        brightness: look.brightness
        transform: Scale {
            origin.x: button.width / 2
            origin.y: button.height / 2
            xScale: look.scale
            yScale: look.scale
        }
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.unit * 1.5
        Icon {
            visible: button.icon !== ""
            name: button.icon
            font.pixelSize: 30
            anchors.verticalCenter: parent.verticalCenter
        }
        KitText {
            visible: button.text !== ""
            text: button.text
            font.weight: Font.DemiBold
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            Feedback.click();
            button.clicked();
        }
    }
}
