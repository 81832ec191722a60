import QtQuick
import Brannoch.Kit

// A field for a whole number (a price, a budget) that shows its thousands separators as the player types. `value`
// is the number; a text that is not one counts as 0 and stays as typed until the field is left.
Rectangle {
    id: field
    // The number, exact as far as a script number goes; `setValue` writes it.
    readonly property real value: number.value
    property alias input: input
    readonly property bool editing: input.activeFocus
    signal accepted

    function setValue(v) {
        number.value = v;
    }

    implicitWidth: Theme.control * 5
    implicitHeight: Theme.control
    radius: height / 2
    color: input.activeFocus ? Theme.glassHover : mouse.containsMouse ? Theme.glassHover : Theme.glass
    border.width: 1.5
    border.color: input.activeFocus ? Theme.accent : Theme.edgeBottom
    opacity: enabled ? 1 : 0.45

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.IBeamCursor
        onClicked: input.forceActiveFocus()
    }
    TextInput {
        id: input
        objectName: field.objectName + "Input"
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        verticalAlignment: TextInput.AlignVCenter
        horizontalAlignment: TextInput.AlignRight
        color: Theme.text
        selectionColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.4)
        font.family: Theme.font
        font.pixelSize: Theme.sizeBody
        clip: true
        selectByMouse: true
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        onAccepted: {
            input.focus = false;
            field.accepted();
        }
    }
    NumberFormatter {
        id: number
        field: input
    }
}
