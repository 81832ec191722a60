import QtQuick
import Brannoch.Kit
import Brannoch.Menu

// The main menu scene: the studio's mark and the game's name, the menu's buttons, the floating gamepad and the
// version; its pages open over it behind a short fade.
Item {
    id: menu
    objectName: "mainMenu"

    MainMenuScreen {
        id: screen
    }

    MenuPanel {
        id: settingsState
    }

    // Starts with the menu: it opens the language picker on the very first start and asks for the newest version.
    SettingsMenuScreen {
        id: settingsMenu
    }

    SaveSelectorScreen {
        id: savesState
    }

    MenuPanel {
        id: wizardState
    }

    CommunityHubScreen {
        id: communityHub
    }

    InfoPanelScreen {
        id: infoPanel
    }

    CompanyWizardScreen {
        id: companyWizard
        onOpenRequested: screen.showPanel(wizardState)
        onCloseRequested: screen.closePanel(wizardState)
    }

    // The gamepad floats around its place on the right, under the menu's buttons however far it swings; y is up in
    // the screen's numbers.
    Item {
        id: gamepadPlace
        anchors.right: parent.right
        anchors.rightMargin: 280
        anchors.verticalCenter: parent.verticalCenter
        width: 640
        height: 420

        Item {
            id: gamepadContainer
            anchors.fill: parent
            scale: screen.gamepadClickScale

            Image {
                objectName: "gamepad"
                readonly property int stage: screen.gamepadStage
                width: 640
                height: 420
                x: screen.gamepadX
                y: -screen.gamepadHeight
                rotation: -screen.gamepadRotation
                scale: screen.gamepadScale
                source: "qrc:/pictures/gamepad.svg"
                sourceSize.width: width
                sourceSize.height: height
                // Lit while the pointer is on it, dimmed while pressed.
                opacity: gamepadMouse.pressed ? 0.85 : 1

                Rectangle {
                    z: -1
                    anchors.centerIn: parent
                    width: parent.width * 0.8
                    height: parent.height * 0.6
                    radius: height / 2
                    color: Theme.accent
                    opacity: gamepadMouse.containsMouse ? 0.12 : 0
                }

                MouseArea {
                    id: gamepadMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        Feedback.click()
                        screen.gamepadClick()
                    }
                }
            }
        }
    }

    // Where the buttons leave too little room above them (a large interface scale), the title shrinks towards them.
    Item {
        id: title
        x: 160
        anchors.bottom: menuButtons.top
        anchors.bottomMargin: Theme.gap * 2
        width: 720
        height: 360
        transformOrigin: Item.BottomLeft
        scale: Math.min(1, (menuButtons.y - Theme.gap * 3) / height)
        Image {
            id: mark
            width: 200
            height: 200
            source: "qrc:/pictures/logo.svg"
            sourceSize.width: width
            sourceSize.height: height
        }
        KitText {
            objectName: "gameTitle"
            anchors.top: mark.bottom
            anchors.topMargin: Theme.unit
            text: Texts.get("game_title")
            font.pixelSize: Theme.sizeTitle * 2.5
            font.weight: Font.Black
        }
    }

    GlassPanel {
        id: menuButtons
        x: 160
        y: Math.min(parent.height / 2 - 60, parent.height - height - Theme.gap * 2)
        width: 488
        height: buttons.implicitHeight + 2 * Theme.gap
        Column {
            id: buttons
            anchors.centerIn: parent
            spacing: Theme.unit * 2
            MenuGlassButton {
                objectName: "playButton"
                width: 440
                icon: "play_arrow"
                text: Texts.cap("play")
                onClicked: companyWizard.play()
            }
            MenuGlassButton {
                objectName: "savesButton"
                width: 440
                icon: "save"
                text: Texts.cap("save_slots_title")
                onClicked: savesState.open()
            }
            MenuGlassButton {
                objectName: "settingsButton"
                width: 440
                icon: "settings"
                text: Texts.cap("settings")
                onClicked: screen.showPanel(settingsState)
            }
            MenuGlassButton {
                objectName: "communityButton"
                width: 440
                icon: "forum"
                text: Texts.cap("community_hub")
                onClicked: communityHub.open()

                // The mark of announcements or update logs the player has not read yet.
                Rectangle {
                    objectName: "communityNewMark"
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    width: newMarkText.implicitWidth + Theme.gap
                    height: Theme.gap * 1.5
                    radius: height / 2
                    color: Theme.fans
                    opacity: communityHub.newMarkOpacity
                    visible: opacity > 0
                    KitText {
                        id: newMarkText
                        anchors.centerIn: parent
                        text: Texts.get("community_new")
                        color: Theme.accentText
                        font.pixelSize: Theme.sizeSmall
                        font.weight: Font.Bold
                    }
                }
            }
            MenuGlassButton {
                objectName: "infoButton"
                width: 440
                icon: "info"
                text: Texts.cap("information")
                onClicked: infoPanel.open()
            }
            MenuGlassButton {
                objectName: "quitButton"
                width: 440
                icon: "logout"
                text: Texts.cap("quit")
                onClicked: screen.quit()
            }
        }
    }

    KitText {
        objectName: "versionLabel"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        secondary: true
        font.pixelSize: Theme.sizeSmall
        text: screen.version
    }

    // Under the pages: it belongs to the menu itself.
    UpdateNotice {
        screen: settingsMenu
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: Theme.gap
        anchors.bottomMargin: Theme.gap * 3
    }

    // Covers the menu while a page is open: the page stands on the moving ground of its own.
    Background {
        objectName: "menuTransition"
        anchors.fill: parent
        opacity: screen.transitionOpacity
        visible: screen.transitionActive
        MouseArea {
            anchors.fill: parent
        }
    }

    // Deepens the ground behind an open page.
    Rectangle {
        objectName: "menuBackgroundOverlay"
        anchors.fill: parent
        color: Theme.scrim
        opacity: 0.5
        visible: screen.backgroundOverlay
    }

    SettingsPage {
        anchors.fill: parent
        screen: settingsMenu
        opacity: settingsState.opacity
        visible: settingsState.active
        enabled: settingsState.interactive
        onCloseRequested: screen.closePanel(settingsState)
        onDataManagementRequested: screen.openDataManagement()
        onDevToolsRequested: screen.openDevTools()
    }

    // A new company from the save list: the wizard takes the list's place behind the same overlay.
    SaveSlotsPage {
        anchors.fill: parent
        selector: savesState
        onPlayRequested: companyWizard.play()
        onNewCompanyRequested: {
            savesState.handOver();
            companyWizard.startNewGame();
        }
    }

    CompanyWizardPage {
        anchors.fill: parent
        wizard: companyWizard
        opacity: wizardState.opacity
        visible: wizardState.active
        enabled: wizardState.interactive
    }

    CommunityHubPage {
        anchors.fill: parent
        hub: communityHub
    }

    InfoPanelPage {
        anchors.fill: parent
        info: infoPanel
    }

    WizardCustomDataWarning {
        anchors.fill: parent
        wizard: companyWizard
    }

    ImportInfoPanel {
        anchors.fill: parent
        screen: settingsMenu
    }

    LanguagePicker {
        anchors.fill: parent
        screen: settingsMenu
    }
}
