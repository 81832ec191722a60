import QtQuick
import Brannoch.Kit
import Brannoch.Menu

// Stands in front of the wizard while the game runs on the player's own data tables: a new company would start with
// them. The player founds it anyway, or switches them off, which quits the game so it starts on the built-in ones.
Item {
    id: warning
    objectName: "wizardCustomDataWarning"
    required property CompanyWizardScreen wizard

    visible: opacity > 0
    opacity: wizard.customDataWarning ? 1 : 0
    enabled: wizard.customDataWarning
    Behavior on opacity {
        NumberAnimation {
            duration: Theme.normal
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
        }
    }
    GlassPanel {
        anchors.centerIn: parent
        width: 960
        height: 440
        KitText {
            id: heading
            x: Theme.gap * 2
            y: Theme.gap * 2
            text: Texts.cap("wizard_custom_data_title")
            font.pixelSize: Theme.sizeHeading
            font.weight: Font.Bold
        }
        KitText {
            anchors.top: heading.bottom
            anchors.topMargin: Theme.gap
            anchors.left: parent.left
            anchors.leftMargin: Theme.gap * 2
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap * 2
            text: Texts.cap("wizard_custom_data_text")
            secondary: true
            wrapMode: Text.WordWrap
        }
        Row {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.gap * 2
            spacing: Theme.gap
            KitButton {
                objectName: "wizardDisableCustomData"
                width: 360
                icon: "power_settings_new"
                text: Texts.cap("wizard_custom_data_disable")
                onClicked: warning.wizard.disableCustomDataFiles()
            }
            KitButton {
                objectName: "wizardIgnoreCustomData"
                width: 320
                filled: true
                icon: "arrow_forward"
                text: Texts.cap("wizard_custom_data_ignore")
                onClicked: warning.wizard.ignoreCustomDataFilesWarning()
            }
        }
    }
}
