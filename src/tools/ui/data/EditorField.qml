import QtQuick
import Brannoch.Kit

// A text field of an editor row: its caption above and the typed text in a pill below. Each keystroke is handed
// on as typed. A text too long for its pill ends with an ellipsis and shows whole in a tooltip while the pointer
// rests on it.
Item {
    id: field
    property string caption
    property string text
    property alias inputName: input.objectName
    property alias validator: input.validator
    signal edited(string text)

    implicitWidth: Theme.control * 5
    implicitHeight: label.height + Theme.unit + Theme.control

    KitText {
        id: label
        width: parent.width
        text: field.caption
        secondary: true
        elide: Text.ElideRight
        font.pixelSize: Theme.sizeSmall
        // A narrow figure's field (a large interface scale) sets its caption smaller before cutting it short.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.sizeSmall * 0.8
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.control
        radius: height / 2
        color: input.activeFocus || mouse.containsMouse ? Theme.glassHover : Theme.glass
        border.width: 1.5
        border.color: input.activeFocus ? Theme.accent : Theme.edgeBottom

        MouseArea {
            id: mouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.IBeamCursor
            onClicked: input.forceActiveFocus()
        }
        TextInput {
            id: input
            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: Theme.gap
            verticalAlignment: TextInput.AlignVCenter
            text: field.text
            // Unless it is being edited, the text shows through the lettering below, which ends a long text with an
            // ellipsis rather than cutting it mid-letter.
            color: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, activeFocus ? 1 : 0)
            selectionColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.4)
            font.family: Theme.font
            font.pixelSize: Theme.sizeBody
            clip: true
            selectByMouse: true
            onTextEdited: field.edited(input.text)
            // A long text shows from its start until the player edits it.
            onTextChanged: if (!activeFocus)
                               cursorPosition = 0
            onAccepted: input.focus = false
        }
        KitText {
            id: shown
            anchors.fill: input
            visible: !input.activeFocus
            verticalAlignment: Text.AlignVCenter
            text: input.text
        }
        TooltipBubble {
            id: whole
            objectName: input.objectName + "Whole"
            startsAtLeft: true
        }
        Tooltip {
            panel: whole
            text: input.text
            enabled: shown.truncated && !input.activeFocus
            hovered: mouse.containsMouse
            pressed: mouse.pressed
        }
    }
}
