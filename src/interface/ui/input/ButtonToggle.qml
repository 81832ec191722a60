import QtQuick
import Brannoch.Kit

// An on/off switch with its label: the track lights up and the knob slides over with a tick when on. A higher
// click sounds when it turns on than when it turns off.
Item {
    id: toggle
    property string text
    property alias selected: state.selected
    /// Off where the setting that the switch changes answers with a sound of its own.
    property alias sound: state.sound
    signal toggled(bool on)

    function setValue(on) {
        state.setValue(on);
    }
    function setValueInstantly(on) {
        state.setValueInstantly(on, false);
    }
    function click() {
        state.click();
    }

    implicitWidth: label.implicitWidth + track.width + Theme.gap
    implicitHeight: Theme.control
    opacity: enabled ? 1 : 0.45

    Toggle {
        id: state
        image: track
        enabledColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.45)
        disabledColor: Theme.glass
        checkmark: tick
        onToggled: on => toggle.toggled(on)
    }
    KitText {
        id: label
        anchors.left: parent.left
        anchors.right: track.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        text: toggle.text
    }
    Rectangle {
        id: track
        objectName: toggle.objectName + "Track"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.control * 1.75
        height: Theme.control - Theme.unit
        radius: height / 2
        border.width: 1.5
        border.color: mouse.containsMouse ? Theme.edgeTop : Theme.edgeBottom

        Rectangle {
            id: knob
            width: parent.height - Theme.unit
            height: width
            radius: width / 2
            anchors.verticalCenter: parent.verticalCenter
            x: toggle.selected ? parent.width - width - Theme.unit / 2 : Theme.unit / 2
            color: mouse.pressed ? Theme.textSecondary : Theme.text
            Behavior on x {
                NumberAnimation {
                    duration: Theme.normal
                    easing.type: Easing.InOutQuad
                }
            }
            Icon {
                id: tick
                anchors.centerIn: parent
                name: "check"
                color: Theme.accentText
                font.pixelSize: Theme.sizeBody
            }
        }
    }
    HitArea {
        id: mouse
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: state.click()
    }
}
