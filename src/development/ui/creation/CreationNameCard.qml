import QtQuick
import Brannoch.Kit

// The game's name, typed or proposed: the dice make up a title from the chosen theme and genre.
GlassPanel {
    id: card
    property string name
    property bool canGenerate: false
    property bool locked: false
    property alias input: input
    signal edited(string text)
    signal generate

    function pulse() {
        refusal.restart();
    }

    KitText {
        id: caption
        x: Theme.gap
        y: Theme.unit * 2
        text: Texts.cap("creation_name")
        secondary: true
        font.pixelSize: Theme.sizeSmall
    }
    TextInput {
        id: input
        objectName: "creationName"
        anchors.left: parent.left
        anchors.leftMargin: Theme.gap
        anchors.right: dice.left
        anchors.rightMargin: Theme.gap
        anchors.top: caption.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.unit * 2
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.text
        selectionColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.4)
        font.family: Theme.font
        font.pixelSize: Theme.sizeHeading
        font.weight: Font.Bold
        clip: true
        selectByMouse: true
        maximumLength: 60
        text: card.name
        onTextEdited: card.edited(input.text)
        onAccepted: input.focus = false

        KitText {
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            visible: input.text === "" && !input.activeFocus
            text: Texts.cap("creation_name_hint")
            secondary: true
            font.pixelSize: Theme.sizeHeading
        }
        SequentialAnimation on color {
            id: refusal
            running: false
            ColorAnimation {
                to: Theme.bad
                duration: Theme.fast
            }
            ColorAnimation {
                to: Theme.text
                duration: Theme.normal
            }
        }
    }
    KitButton {
        id: dice
        objectName: "creationRandomName"
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        visible: card.canGenerate
        icon: "casino"
        tooltip: Texts.cap("creation_random_name")
        tooltipEndsAtRight: true
        onClicked: card.generate()
    }
}
