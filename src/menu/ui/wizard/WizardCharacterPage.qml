import QtQuick
import Brannoch.Kit
import Brannoch.Menu

// The wizard's first page: the player's own character, the studio's first employee. The portrait on the left, the
// name, gender, portrait and the split of skills between technology and design on the right.
WizardPageBase {
    id: characterPage
    objectName: "wizardCharacterPage"
    required property CompanyWizardScreen wizard

    Connections {
        target: characterPage.wizard
        function onCharacterNameRefused() {
            nameField.pulse();
        }
    }

    GlassPanel {
        id: portraitPanel
        width: 560
        height: parent.height - Theme.control - Theme.gap * 2
        Image {
            objectName: "wizardPortrait"
            anchors.centerIn: parent
            width: 400
            height: 400
            sourceSize.width: width
            sourceSize.height: height
            source: "image://sprite/" + characterPage.wizard.portraitKey
        }
        KitText {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gap
            width: parent.width - Theme.gap * 2
            horizontalAlignment: Text.AlignHCenter
            text: characterPage.wizard.characterName.trim() === "" ? Texts.cap("wizard_character") : characterPage.wizard.characterName
            font.pixelSize: Theme.sizeHeading
            font.weight: Font.Bold
            elide: Text.ElideRight
        }
    }

    GlassPanel {
        anchors.left: portraitPanel.right
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        height: portraitPanel.height
        Column {
            x: Theme.gap
            y: Theme.gap
            width: parent.width - Theme.gap * 2
            spacing: Theme.gap
            WizardField {
                id: nameField
                width: parent.width
                inputName: "wizardCharacterName"
                caption: Texts.cap("wizard_character_name")
                hint: Texts.cap("wizard_character_name_hint")
                text: characterPage.wizard.characterName
                onEdited: text => characterPage.wizard.characterName = text
            }
            WizardChoice {
                width: parent.width
                selectorName: "wizardGender"
                caption: Texts.cap("wizard_gender")
                model: [Texts.cap("wizard_male"), Texts.cap("wizard_female")]
                current: characterPage.wizard.gender
                onChosen: item => characterPage.wizard.gender = item
            }
            WizardChoice {
                width: parent.width
                selectorName: "wizardPortraitChoice"
                caption: Texts.cap("wizard_portrait")
                model: characterPage.wizard.portraits
                current: characterPage.wizard.portrait
                onChosen: item => characterPage.wizard.portrait = item
            }
            WizardChoice {
                width: parent.width
                selectorName: "wizardSkills"
                caption: Texts.cap("wizard_skills")
                model: characterPage.wizard.skillPositions
                current: characterPage.wizard.skillPosition
                onChosen: item => characterPage.wizard.skillPosition = item
            }
            // The split of skills: technology from the left, design from the right, meeting at the share.
            Item {
                width: parent.width
                height: Theme.control
                Rectangle {
                    id: technologyBar
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    height: Theme.control
                    width: parent.width * characterPage.wizard.technologyShare
                    radius: Theme.radiusInner
                    color: Qt.rgba(Theme.technology.r, Theme.technology.g, Theme.technology.b, 0.3)
                    border.width: 2
                    border.color: Theme.technology
                    Behavior on width {
                        NumberAnimation {
                            duration: Theme.normal
                        }
                    }
                    RichLabel {
                        objectName: "wizardTechnologyLabel"
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.unit * 2
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - Theme.unit * 3
                        markup: characterPage.wizard.technologyLabel
                    }
                }
                Rectangle {
                    anchors.left: technologyBar.right
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    height: Theme.control
                    radius: Theme.radiusInner
                    color: Qt.rgba(Theme.design.r, Theme.design.g, Theme.design.b, 0.3)
                    border.width: 2
                    border.color: Theme.design
                    RichLabel {
                        objectName: "wizardDesignLabel"
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.unit * 2
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - Theme.unit * 3
                        horizontalAlignment: Text.AlignRight
                        markup: characterPage.wizard.designLabel
                    }
                }
            }
        }
    }

    KitButton {
        objectName: "wizardCharacterNext"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 320
        filled: true
        icon: "arrow_forward"
        text: Texts.cap("wizard_next")
        onClicked: characterPage.wizard.confirmCharacterSettings()
    }
}
