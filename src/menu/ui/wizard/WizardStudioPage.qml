import QtQuick
import Brannoch.Kit
import Brannoch.Menu

// The wizard's studio page: the studio as it will look on the left, and on the right its name, lettering, logo and
// gradient, the difficulty and the sandbox. The logo grid and the two information panels take the right side's
// place while open.
WizardPageBase {
    id: studioPage
    objectName: "wizardStudioPage"
    required property CompanyWizardScreen wizard

    Connections {
        target: studioPage.wizard
        function onTitleRefused() {
            titleField.pulse();
        }
    }

    GlassPanel {
        id: preview
        width: 560
        height: parent.height - Theme.control - Theme.gap * 2
        // The logo over its gradient, turned by the chosen angle.
        Item {
            id: logoPlace
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.gap * 2
            width: 320
            height: 320
            clip: true
            Rectangle {
                anchors.centerIn: parent
                width: parent.width * 1.5
                height: parent.height * 1.5
                rotation: studioPage.wizard.angle
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: studioPage.wizard.color1
                    }
                    GradientStop {
                        position: 1
                        color: studioPage.wizard.color2
                    }
                }
            }
            Image {
                objectName: "wizardLogoPreview"
                anchors.centerIn: parent
                width: 220
                height: 220
                sourceSize.width: width
                sourceSize.height: height
                source: "image://sprite/" + studioPage.wizard.logoPreviewKey
            }
            // Marks a picture of the player's own.
            Rectangle {
                objectName: "wizardGalleryMarker"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.unit
                width: Theme.control
                height: Theme.control
                radius: width / 2
                color: Theme.accent
                opacity: studioPage.wizard.logoFromGallery ? 1 : 0
                visible: opacity > 0
                Behavior on opacity {
                    NumberAnimation {
                        duration: Theme.normal
                    }
                }
                Icon {
                    anchors.centerIn: parent
                    name: "photo"
                    color: Theme.accentText
                    font.pixelSize: Theme.sizeHeading
                }
            }
        }
        KitText {
            objectName: "wizardTitlePreview"
            anchors.top: logoPlace.bottom
            anchors.topMargin: Theme.gap * 2
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - Theme.gap * 2
            horizontalAlignment: Text.AlignHCenter
            text: studioPage.wizard.titlePreview
            font.family: studioPage.wizard.fontFamily
            font.pixelSize: Theme.sizeTitle
            font.weight: Font.Bold
            elide: Text.ElideRight
        }
    }

    Item {
        id: side
        anchors.left: preview.right
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        height: preview.height

        GlassPanel {
            anchors.fill: parent
            visible: studioPage.wizard.studioView === 0
            Column {
                x: Theme.gap
                y: Theme.gap
                width: parent.width - Theme.gap * 2
                spacing: Theme.gap
                WizardField {
                    id: titleField
                    width: parent.width
                    inputName: "wizardStudioName"
                    caption: Texts.cap("wizard_studio_name")
                    hint: Texts.cap("wizard_studio_name_hint")
                    text: studioPage.wizard.title
                    onEdited: text => studioPage.wizard.title = text
                }
                WizardChoice {
                    width: parent.width
                    selectorName: "wizardFont"
                    caption: Texts.cap("wizard_font")
                    model: studioPage.wizard.fonts
                    current: studioPage.wizard.titleFont
                    onChosen: item => studioPage.wizard.titleFont = item
                }
                Row {
                    width: parent.width
                    spacing: Theme.gap
                    KitButton {
                        objectName: "wizardChooseLogo"
                        width: 280
                        icon: "grid_view"
                        text: Texts.cap("wizard_choose_logo")
                        onClicked: studioPage.wizard.openLogoSelection()
                    }
                    KitButton {
                        objectName: "wizardLogoFromGallery"
                        width: height
                        icon: "add_photo_alternate"
                        tooltip: Texts.cap("wizard_logo_from_gallery")
                        onClicked: studioPage.wizard.openLogoFromGallerySelection()
                    }
                    ColourButton {
                        objectName: "wizardColour1"
                        color: studioPage.wizard.color1
                        tooltip: Texts.cap("wizard_colour_1")
                        onColorChangedEvent: chosen => studioPage.wizard.color1 = chosen
                    }
                    ColourButton {
                        objectName: "wizardColour2"
                        color: studioPage.wizard.color2
                        tooltip: Texts.cap("wizard_colour_2")
                        onColorChangedEvent: chosen => studioPage.wizard.color2 = chosen
                    }
                }
                Item {
                    width: parent.width
                    height: Theme.control
                    KitText {
                        id: angleCaption
                        anchors.verticalCenter: parent.verticalCenter
                        text: Texts.cap("wizard_angle")
                        secondary: true
                    }
                    SmallSlider {
                        objectName: "wizardAngle"
                        anchors.left: angleCaption.right
                        anchors.leftMargin: Theme.gap
                        anchors.right: angleLabel.left
                        anchors.rightMargin: Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                        value: (studioPage.wizard.angle + 180) / 360
                        onMoved: value => studioPage.wizard.setAngleSlider(value)
                    }
                    KitText {
                        id: angleLabel
                        objectName: "wizardAngleLabel"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 96
                        horizontalAlignment: Text.AlignRight
                        text: studioPage.wizard.angleText
                    }
                }
                Item {
                    width: parent.width
                    height: Theme.control
                    WizardChoice {
                        anchors.left: parent.left
                        anchors.right: difficultyInfo.left
                        anchors.rightMargin: Theme.gap
                        selectorName: "wizardDifficulty"
                        caption: Texts.cap("wizard_difficulty")
                        model: studioPage.wizard.difficulties
                        current: studioPage.wizard.difficulty
                        onChosen: item => studioPage.wizard.difficulty = item
                    }
                    KitButton {
                        id: difficultyInfo
                        objectName: "wizardDifficultyInfo"
                        anchors.right: parent.right
                        width: height
                        icon: "info"
                        tooltip: Texts.cap("wizard_difficulty_info")
                        tooltipEndsAtRight: true
                        onClicked: studioPage.wizard.openDifficultiesInfo()
                    }
                }
                Item {
                    width: parent.width
                    height: Theme.control
                    ButtonToggle {
                        objectName: "wizardSandbox"
                        anchors.left: parent.left
                        anchors.right: sandboxInfo.left
                        anchors.rightMargin: Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                        text: Texts.cap("wizard_sandbox")
                        selected: studioPage.wizard.sandbox
                        onToggled: studioPage.wizard.clickSandboxButton()
                    }
                    KitButton {
                        id: sandboxInfo
                        objectName: "wizardSandboxInfo"
                        anchors.right: parent.right
                        width: height
                        icon: "info"
                        tooltip: Texts.cap("wizard_sandbox_info")
                        tooltipEndsAtRight: true
                        onClicked: studioPage.wizard.openSandboxInfo()
                    }
                }
            }
        }

        // The built-in logos; a click takes one and returns to the studio. A panel too small for the grid (a large
        // interface scale) shrinks it to fit.
        GlassPanel {
            id: logoGrid
            objectName: "wizardLogoGrid"
            anchors.fill: parent
            visible: studioPage.wizard.studioView === 1
            Grid {
                anchors.centerIn: parent
                scale: Math.min(1, (logoGrid.width - Theme.gap * 2) / implicitWidth, (logoGrid.height - Theme.gap * 2) / implicitHeight)
                columns: 7
                spacing: Theme.gap
                Repeater {
                    model: studioPage.wizard.logoKeys
                    delegate: KitButton {
                        id: logoButton
                        required property int index
                        required property string modelData
                        objectName: "wizardLogo" + index
                        width: 128
                        height: 128
                        onClicked: studioPage.wizard.selectLogo(index)
                        Image {
                            anchors.centerIn: parent
                            width: 88
                            height: 88
                            sourceSize.width: width
                            sourceSize.height: height
                            source: "image://sprite/" + logoButton.modelData
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: height / 2
                            color: "transparent"
                            border.width: 3
                            border.color: Theme.accent
                            visible: studioPage.wizard.logoKey === logoButton.modelData
                        }
                    }
                }
            }
        }

        WizardInfoPanel {
            objectName: "wizardDifficultiesPanel"
            anchors.fill: parent
            visible: studioPage.wizard.studioView === 2
            heading: Texts.cap("wizard_difficulty")
            markup: studioPage.wizard.difficultiesInfo
            onClosed: studioPage.wizard.closeStudioView()
        }
        WizardInfoPanel {
            objectName: "wizardSandboxPanel"
            anchors.fill: parent
            visible: studioPage.wizard.studioView === 3
            heading: Texts.cap("wizard_sandbox")
            markup: Texts.cap("wizard_sandbox_description")
            onClosed: studioPage.wizard.closeStudioView()
        }
    }

    KitButton {
        objectName: "wizardStudioNext"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 320
        filled: true
        enabled: studioPage.wizard.studioView === 0
        icon: "arrow_forward"
        text: Texts.cap("wizard_next")
        onClicked: studioPage.wizard.confirmStudioSettings()
    }
}
