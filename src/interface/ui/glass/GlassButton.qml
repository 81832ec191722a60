import QtQuick
import Brannoch.Kit

// A round glass button with a pictogram that swells on hover and pulses when pressed, harder with quick clicks.
// Its tooltip names what it does.
Item {
    id: button
    property string icon
    property string tooltip
    signal clicked

    function click() {
        button.clicked();
    }

    implicitWidth: Theme.control
    implicitHeight: Theme.control
    opacity: enabled ? 1 : 0.45

    GlassStateAnimator {
        id: look
        active: button.enabled && button.visible
        hovered: mouse.containsMouse
        pressed: mouse.pressed
    }

    GlassPanel {
        anchors.fill: parent
        radius: height / 2
        tintScale: look.tintScale
        brightness: look.brightness
        vibrancy: look.vibrancy
        elevation: look.elevation
        transform: Scale {
            origin.x: button.width / 2
            origin.y: button.height / 2
            xScale: look.scaleX
            yScale: look.scaleY
        }
    }
    Icon {
        anchors.centerIn: parent
        name: button.icon
        font.pixelSize: Theme.sizeHeading
    }
    HitArea {
        id: mouse
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.click()
    }
    TooltipBubble {
        id: bubble
        objectName: button.objectName + "Tooltip"
    }
    Tooltip {
        panel: bubble
        text: button.tooltip
        enabled: button.tooltip !== "" && button.enabled && button.visible
        hovered: mouse.containsMouse
        pressed: mouse.pressed
    }
}
