import QtQuick
import Brannoch.Kit
import Brannoch.Development

// A compatibility circle of the wizard that says, while the pointer rests on it, what it compares.
Item {
    id: fit
    property int value: 60
    property string tooltip
    property int mode: CompatibilityCircle.Icon

    implicitWidth: circle.implicitWidth
    implicitHeight: circle.implicitHeight

    CompatibilityCircle {
        id: circle
        objectName: fit.objectName + "Circle"
        anchors.centerIn: parent
        diameter: Math.min(fit.width, fit.height)
        value: fit.value
        mode: fit.mode
    }
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
    TooltipBubble {
        id: bubble
        endsAtRight: true
    }
    Tooltip {
        panel: bubble
        text: fit.tooltip
        enabled: fit.tooltip !== "" && fit.visible
        hovered: hover.containsMouse
    }
}
