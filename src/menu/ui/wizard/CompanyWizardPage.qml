import QtQuick
import Brannoch.Kit
import Brannoch.Menu

// The new company wizard: the player's character, then the studio with its logo, difficulty and sandbox, then the
// mods when some are installed. Each page slides in from the side it comes from; Back steps out of the sub-pages
// and pages one at a time and closes the wizard from the first.
Item {
    id: page
    objectName: "companyWizard"
    required property CompanyWizardScreen wizard
    property bool forward: true

    // Clicks do not fall through to the menu underneath.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    Connections {
        target: page.wizard
        function onPageSwitched(forward) {
            page.forward = forward;
        }
    }

    // The pages keep to a column of a readable width and height in the middle of a wide canvas (a small interface
    // scale), so that a field's caption and its choices stay near each other and no panel stands mostly empty.
    PageFrame {
        id: frame
        width: Math.max(0, Math.min(page.width - 240, Theme.unit * 240))
        x: (page.width - width) / 2
        height: Math.min(page.height - 112, Theme.unit * 121)
        y: (page.height - height) / 2
        icon: "add_business"
        title: Texts.cap("wizard_title")
        closeTooltip: Texts.cap("wizard_back")
        onCloseClicked: page.wizard.closeButtonClick()

        WizardCharacterPage {
            anchors.fill: parent
            wizard: page.wizard
            shown: page.wizard.page === 0
            forward: page.forward
        }
        WizardStudioPage {
            anchors.fill: parent
            wizard: page.wizard
            shown: page.wizard.page === 1
            forward: page.forward
        }
        WizardModsPage {
            anchors.fill: parent
            wizard: page.wizard
            shown: page.wizard.page === 2
            forward: page.forward
        }
    }

    // Holds every click while the company is being founded.
    MouseArea {
        objectName: "wizardInputBlocker"
        anchors.fill: parent
        visible: page.wizard.blocked
        hoverEnabled: true
    }

    ColourPickerDialog {
        anchors.fill: parent
    }

    ImageImportDialog {
        anchors.fill: parent
    }
}
