import QtQuick
import Brannoch.Kit

// A panel of the kit that fades (or pops) in and out. From the moment it starts to hide it takes no pointer or key
// input, so a second click during its fade cannot act again.
PanelBase {
    id: panel
    default property alias content: body.data

    Item {
        id: body
        anchors.fill: parent
    }
    // Catches every press, release, wheel and hover while the panel is not interactive.
    MouseArea {
        objectName: "panelShield"
        anchors.fill: parent
        z: 1000
        enabled: !panel.interactive
        visible: enabled
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }
}
