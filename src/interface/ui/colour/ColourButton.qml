import QtQuick
import Brannoch.Kit

// A colour the player can change: it shows the colour with a picker icon over it, and a click opens the colour
// dialog on it. `colorChangedEvent` tells the owner of every colour chosen, also while the dialog is still open.
Item {
    id: button
    property alias color: picking.color
    property alias allowAlpha: picking.allowAlpha
    property string tooltip: Texts.cap("colour_picker_button")
    signal colorChangedEvent(color chosen)

    function getColor() { return picking.GetColor() }
    function updateColor(c) { picking.UpdateColor(c) }

    implicitWidth: Theme.control + 2 * Theme.unit
    implicitHeight: Theme.control + 2 * Theme.unit
    opacity: enabled ? 1 : 0.45

    ColorPickerButton {
        id: picking
        onColorChangedEvent: c => button.colorChangedEvent(c)
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: mouse.pressed ? 3 : 0
        radius: Theme.radiusInner
        color: picking.color
        border.width: mouse.containsMouse ? 3 : 1.5
        border.color: mouse.containsMouse ? Theme.accent : Theme.edgeTop
        Icon {
            anchors.centerIn: parent
            name: "colorize"
            color: picking.iconColor
            font.pixelSize: 30
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            Feedback.click();
            picking.Click();
        }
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
