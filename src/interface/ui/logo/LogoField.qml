import QtQuick
import Brannoch.Kit

// A short text field of the logo editor: a number of logo units or a line of words. `committed` tells the typed
// text when the player presses enter or leaves the field; `edited` tells every keystroke.
Rectangle {
    id: field
    property alias text: input.text
    property alias input: input
    property string hint
    property bool numeric: false
    signal committed(string text)
    signal edited(string text)

    implicitWidth: Theme.control * 3
    implicitHeight: Theme.control
    radius: height / 2
    color: input.activeFocus || mouse.containsMouse ? Theme.glassHover : Theme.glass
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
        horizontalAlignment: field.numeric ? TextInput.AlignRight : TextInput.AlignLeft
        color: Theme.text
        selectionColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.4)
        font.family: Theme.font
        font.pixelSize: Theme.sizeBody
        clip: true
        selectByMouse: true
        inputMethodHints: field.numeric ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
        onTextEdited: field.edited(input.text)
        onAccepted: {
            field.committed(input.text);
            input.focus = false;
        }
        onActiveFocusChanged: if (!activeFocus)
                                  field.committed(input.text)

        KitText {
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            visible: input.text === "" && !input.activeFocus
            text: field.hint
            secondary: true
            elide: Text.ElideRight
        }
    }
}
