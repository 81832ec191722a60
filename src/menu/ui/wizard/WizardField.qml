import QtQuick
import Brannoch.Kit

// A named text field of the wizard: its caption above, the typed text, and a hint while it is empty. A refused
// text pulses red.
GlassPanel {
    id: field
    property string caption
    property string hint
    property alias text: input.text
    property alias inputName: input.objectName
    signal edited(string text)

    function pulse() {
        pulsing.restart();
    }

    height: 112
    radius: Theme.radiusInner
    property color pulseColor: Theme.text

    KitText {
        id: label
        x: Theme.gap
        y: Theme.unit * 2
        text: field.caption
        secondary: true
        font.pixelSize: Theme.sizeSmall
    }
    TextInput {
        id: input
        anchors.left: parent.left
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.top: label.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.unit * 2
        verticalAlignment: TextInput.AlignVCenter
        color: field.pulseColor
        selectionColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.4)
        font.family: Theme.font
        font.pixelSize: Theme.sizeHeading
        font.weight: Font.Bold
        clip: true
        selectByMouse: true
        maximumLength: 40
        onTextEdited: field.edited(input.text)
        onAccepted: input.focus = false

        KitText {
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            visible: input.text === "" && !input.activeFocus
            text: field.hint
            color: field.pulseColor === Theme.text ? Theme.textSecondary : field.pulseColor
            font.pixelSize: Theme.sizeHeading
            elide: Text.ElideRight
        }
    }
    SequentialAnimation {
        id: pulsing
        ColorAnimation {
            target: field
            property: "pulseColor"
            to: Theme.bad
            duration: 100
            easing.type: Easing.InQuad
        }
        PauseAnimation {
            duration: 500
        }
        ColorAnimation {
            target: field
            property: "pulseColor"
            to: Theme.text
            duration: Theme.normal
            easing.type: Easing.OutQuad
        }
    }
}
