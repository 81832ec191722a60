import QtQuick
import Brannoch.Kit

// The panel over the logo editor that asks for the text of a new text layer; the game's title is a click away.
Item {
    id: newText
    required property LogoEditorScreen screen
    anchors.fill: parent
    visible: opacity > 0
    opacity: 0
    Behavior on opacity {
        NumberAnimation {
            duration: Theme.normal
            easing.type: Easing.InOutQuad
        }
    }
    function hide() {
        newText.opacity = 0;
    }
    function show() {
        newTextField.text = "";
        newText.opacity = 1;
        newTextField.input.forceActiveFocus();
    }
    function add() {
        if (newText.screen.confirmNewText(newTextField.text))
            newText.opacity = 0;
        else
            Feedback.error();
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent
            onClicked: newText.opacity = 0
        }
    }
    Rectangle {
        anchors.fill: newTextBox
        radius: Theme.radius
        color: Theme.ground
    }
    GlassPanel {
        id: newTextBox
        objectName: "logoNewTextPanel"
        anchors.centerIn: parent
        width: Theme.control * 14
        height: newTextColumn.height + Theme.gap * 2
        elevation: 1
        MouseArea {
            anchors.fill: parent
        }
        Column {
            id: newTextColumn
            x: Theme.gap
            y: Theme.gap
            width: parent.width - 2 * Theme.gap
            spacing: Theme.gap
            KitText {
                text: Texts.cap("logo_new_text_title")
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.Bold
            }
            LogoField {
                id: newTextField
                objectName: "logoNewText"
                width: parent.width
                hint: Texts.cap("logo_new_text_hint")
                input.onAccepted: newText.add()
            }
            Row {
                spacing: Theme.unit * 2
                KitButton {
                    objectName: "logoUseTitle"
                    visible: newText.screen.gameTitle !== ""
                    icon: "sports_esports"
                    text: newText.screen.gameTitle
                    tooltip: Texts.cap("logo_use_title")
                    onClicked: newTextField.text = newText.screen.gameTitle
                }
            }
            Row {
                anchors.right: parent.right
                spacing: Theme.unit * 2
                KitButton {
                    objectName: "logoNewTextCancel"
                    text: Texts.cap("logo_cancel")
                    onClicked: newText.opacity = 0
                    KeyboardListener {
                        eventType: KeyboardListener.Cancel
                    }
                }
                KitButton {
                    objectName: "logoNewTextAdd"
                    icon: "add"
                    filled: true
                    text: Texts.cap("logo_new_text_add")
                    onClicked: newText.add()
                }
            }
        }
    }
}
