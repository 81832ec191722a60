import QtQuick
import Brannoch.Kit

// The question before the game in development is thrown away.
Item {
    id: dialog
    property bool interactive: true
    signal confirmed
    signal dismissed

    visible: false
    enabled: interactive

    MouseArea {
        anchors.fill: parent
        onClicked: dialog.dismissed()
    }
    GlassPanel {
        id: card
        anchors.centerIn: parent
        width: 800
        height: column.implicitHeight + 2 * Theme.gap * 1.5

        MouseArea {
            anchors.fill: parent
        }
        Column {
            id: column
            x: Theme.gap * 1.5
            y: Theme.gap * 1.5
            width: card.width - 2 * x
            spacing: Theme.gap
            KitText {
                width: parent.width
                text: Texts.cap("cancel_project_title")
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.Bold
            }
            KitText {
                width: parent.width
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                secondary: true
                text: Texts.cap("cancel_project_text")
            }
            Row {
                anchors.right: parent.right
                spacing: Theme.unit * 2
                KitButton {
                    objectName: "cancelProjectKeep"
                    text: Texts.cap("cancel_project_keep")
                    onClicked: dialog.dismissed()
                }
                KitButton {
                    objectName: "cancelProjectConfirm"
                    filled: true
                    text: Texts.cap("cancel_project_confirm")
                    icon: "delete"
                    onClicked: dialog.confirmed()
                }
            }
        }
    }
}
