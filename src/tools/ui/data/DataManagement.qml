import QtQuick
import Brannoch.Kit
import Brannoch.Tools

// The data editor scene: the start page, the menu of editors, the send-data panel, each editor's page over the
// menu, and the shared panel that says an edited file could not be written.
Item {
    id: scene
    objectName: "dataManagement"

    DataManagementScreen {
        id: shell
    }
    BalanceValuesEditorScreen {
        id: balanceValues
    }
    ThemesEditorScreen {
        id: themes
    }
    PlatformsEditorScreen {
        id: platforms
    }
    SpritesLoaderScreen {
        id: sprites
    }
    TechnologiesEditorScreen {
        id: technologies
    }
    CompaniesEditorScreen {
        id: companies
    }
    RivalReleasesEditorScreen {
        id: games
    }
    GameFeaturesEditorScreen {
        id: features
    }
    KeyFeaturesEditorScreen {
        id: keyFeatures
    }

    // On a screen wider than 16:9 the pages keep to a 16:9 stage in its middle, so that their rows do not stretch
    // across it.
    readonly property real sideMargin: Math.max(0, (width - height * 16 / 9) / 2)

    // An editor's page covers the menu of editors whole, so the menu rests hidden underneath.
    readonly property bool editorOpen: balanceValues.open || themes.open || platforms.open || sprites.open
                                       || technologies.open || companies.open || games.open || features.open
                                       || keyFeatures.open

    component Fading: Item {
        property bool shown
        property bool covered: false
        anchors.fill: parent
        opacity: shown ? 1 : 0
        visible: opacity > 0 && !covered
        enabled: shown
        Behavior on opacity {
            NumberAnimation {
                duration: Theme.normal
                easing.type: Easing.InOutQuad
            }
        }
    }

    // Three to a row in the grid of editors; narrower where the page is (a large interface scale), so that the
    // row keeps clear of the page's edges.
    component MenuCard: KitButton {
        id: card
        property string detail
        width: parent ? Math.min(Theme.control * 9, (parent.parent.width - 2 * Theme.gap) / 3) : Theme.control * 9
        height: Theme.control * 3
        KitText {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.gap
            text: card.detail
            secondary: true
            elide: Text.ElideRight
            font.pixelSize: Theme.sizeSmall
            // A narrowed card's line gets a little smaller before it is cut short.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.sizeSmall - 3
            horizontalAlignment: Text.AlignHCenter
        }
    }

    // The start page.
    Fading {
        objectName: "dataStartPage"
        shown: shell.page === "start"

        PageFrame {
            anchors.fill: parent
            anchors.margins: Theme.gap * 3
            anchors.leftMargin: scene.sideMargin + Theme.gap * 3
            anchors.rightMargin: scene.sideMargin + Theme.gap * 3
            icon: "storage"
            title: Texts.cap("data_editor_title")
            closeTooltip: Texts.cap("data_editor_back_to_menu")
            onCloseClicked: shell.goToMenu()

            GlassPanel {
                anchors.centerIn: parent
                width: Theme.control * 16
                height: startColumn.height + Theme.gap * 4

                Column {
                    id: startColumn
                    x: Theme.gap * 2
                    y: Theme.gap * 2
                    width: parent.width - Theme.gap * 4
                    spacing: Theme.gap
                    KitText {
                        width: parent.width
                        text: Texts.cap("data_editor_intro")
                        wrapMode: Text.WordWrap
                        secondary: true
                    }
                    Row {
                        spacing: Theme.gap
                        KitButton {
                            objectName: "openEditors"
                            filled: true
                            icon: "build"
                            text: Texts.cap("data_editor_edit")
                            onClicked: shell.openEditors()
                        }
                        KitButton {
                            objectName: "openSendData"
                            icon: "mail"
                            text: Texts.cap("data_editor_send")
                            onClicked: shell.openSendPanel()
                        }
                        DoubleClickButton {
                            objectName: "resetData"
                            icon: "restore"
                            text: Texts.cap("data_editor_reset")
                            tooltip: Texts.cap("data_editor_reset_hint")
                            onConfirmed: shell.resetToDefault()
                        }
                    }
                }
            }
        }
    }

    // The menu of editors.
    Fading {
        objectName: "editorsMenu"
        shown: shell.page === "editors"
        covered: scene.editorOpen

        PageFrame {
            anchors.fill: parent
            anchors.margins: Theme.gap * 3
            anchors.leftMargin: scene.sideMargin + Theme.gap * 3
            anchors.rightMargin: scene.sideMargin + Theme.gap * 3
            icon: "build"
            title: Texts.cap("data_editor_menu")
            closeTooltip: Texts.cap("back")
            onCloseClicked: shell.closeEditors()

            Grid {
                anchors.centerIn: parent
                columns: 3
                spacing: Theme.gap
                MenuCard {
                    objectName: "openBalanceValues"
                    icon: "tune"
                    text: Texts.cap("editor_balance_values")
                    detail: Texts.cap("editor_balance_values_detail")
                    onClicked: balanceValues.openEditor()
                }
                MenuCard {
                    objectName: "openThemes"
                    icon: "palette"
                    text: Texts.cap("editor_themes")
                    detail: Texts.cap("editor_themes_detail")
                    onClicked: themes.openEditor()
                }
                MenuCard {
                    objectName: "openPlatforms"
                    icon: "sports_esports"
                    text: Texts.cap("editor_platforms")
                    detail: Texts.cap("editor_platforms_detail")
                    onClicked: platforms.openEditor()
                }
                MenuCard {
                    objectName: "openTechnologies"
                    icon: "science"
                    text: Texts.cap("editor_technologies")
                    detail: Texts.cap("editor_technologies_detail")
                    onClicked: technologies.openEditor()
                }
                MenuCard {
                    objectName: "openCompanies"
                    icon: "domain"
                    text: Texts.cap("editor_companies")
                    detail: Texts.cap("editor_companies_detail")
                    onClicked: companies.openEditor()
                }
                MenuCard {
                    objectName: "openGames"
                    icon: "videogame_asset"
                    text: Texts.cap("editor_games")
                    detail: Texts.cap("editor_games_detail")
                    onClicked: games.openEditor()
                }
                MenuCard {
                    objectName: "openFeatures"
                    icon: "extension"
                    text: Texts.cap("editor_features")
                    detail: Texts.cap("editor_features_detail")
                    onClicked: features.openEditor()
                }
                MenuCard {
                    objectName: "openKeyFeatures"
                    icon: "key"
                    text: Texts.cap("editor_key_features")
                    detail: Texts.cap("editor_key_features_detail")
                    onClicked: keyFeatures.openEditor()
                }
                MenuCard {
                    objectName: "openSprites"
                    icon: "image"
                    text: Texts.cap("editor_sprites")
                    detail: Texts.cap("editor_sprites_detail")
                    onClicked: sprites.openEditor()
                }
            }
        }
    }

    // The send-data panel.
    Fading {
        objectName: "sendDataPanel"
        shown: shell.page === "send"

        PageFrame {
            anchors.fill: parent
            anchors.margins: Theme.gap * 3
            anchors.leftMargin: scene.sideMargin + Theme.gap * 3
            anchors.rightMargin: scene.sideMargin + Theme.gap * 3
            icon: "mail"
            title: Texts.cap("data_editor_send")
            closeTooltip: Texts.cap("back")
            onCloseClicked: shell.closeSendPanel()

            GlassPanel {
                id: choices
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: Theme.control * 10
                Column {
                    x: Theme.gap
                    y: Theme.gap
                    width: parent.width - Theme.gap * 2
                    spacing: Theme.unit
                    KitText {
                        text: Texts.cap("data_editor_send_files")
                        secondary: true
                    }
                    Repeater {
                        model: shell.fileNames
                        ButtonToggle {
                            required property int index
                            required property string modelData
                            objectName: "sendToggle_" + modelData
                            width: parent.width
                            text: modelData + ".json"
                            selected: shell.chosen[index]
                            onToggled: on => shell.setChosen(index, on)
                        }
                    }
                }
            }
            Column {
                anchors.left: choices.right
                anchors.leftMargin: Theme.gap
                anchors.right: parent.right
                anchors.top: parent.top
                spacing: Theme.gap
                EditorField {
                    id: contact
                    width: parent.width
                    inputName: "sendContact"
                    caption: Texts.cap("data_editor_contact")
                    onEdited: typed => contact.text = typed
                }
                EditorField {
                    id: notes
                    width: parent.width
                    inputName: "sendNotes"
                    caption: Texts.cap("data_editor_notes")
                    onEdited: typed => notes.text = typed
                }
            }
            KitButton {
                objectName: "sendData"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                filled: true
                icon: "mail"
                text: shell.sendCaption
                enabled: shell.sendEnabled
                onClicked: shell.sendData(contact.text, notes.text)
            }
        }
    }

    BalanceValuesPage {
        anchors.fill: parent
        editor: balanceValues
        visible: balanceValues.open
    }
    ThemesPage {
        anchors.fill: parent
        editor: themes
        visible: themes.open
    }
    PlatformsPage {
        anchors.fill: parent
        editor: platforms
        visible: platforms.open
    }
    SpritesPage {
        anchors.fill: parent
        editor: sprites
        visible: sprites.open
    }
    TechnologiesPage {
        anchors.fill: parent
        editor: technologies
        visible: technologies.open
    }
    CompaniesPage {
        anchors.fill: parent
        editor: companies
        visible: companies.open
    }
    RivalReleasesPage {
        anchors.fill: parent
        editor: games
        visible: games.open
    }
    GameFeaturesPage {
        anchors.fill: parent
        editor: features
        visible: features.open
    }
    KeyFeaturesPage {
        anchors.fill: parent
        editor: keyFeatures
        visible: keyFeatures.open
    }

    // The logo editor of the rival releases' games, over every page, and its colour picker over it.
    LogoEditor {
        anchors.fill: parent
    }
    ColourPickerDialog {
        anchors.fill: parent
    }

    // An edited file could not be written: the page stays open with its edits.
    Fading {
        objectName: "saveErrorPanel"
        shown: shell.saveErrorShown
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
        }
        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
        }
        GlassPanel {
            anchors.centerIn: parent
            width: Theme.control * 12
            height: errorColumn.height + Theme.gap * 4
            Column {
                id: errorColumn
                x: Theme.gap * 2
                y: Theme.gap * 2
                width: parent.width - Theme.gap * 4
                spacing: Theme.gap
                Row {
                    spacing: Theme.unit * 2
                    Icon {
                        name: "priority_high"
                        color: Theme.bad
                        font.pixelSize: Theme.sizeHeading
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    KitText {
                        text: Texts.cap("data_editor_save_error")
                        font.pixelSize: Theme.sizeHeading
                        font.weight: Font.Bold
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                KitText {
                    width: parent.width
                    text: Texts.cap("data_editor_save_error_detail")
                    wrapMode: Text.WordWrap
                    secondary: true
                }
                KitButton {
                    objectName: "closeSaveError"
                    anchors.right: parent.right
                    filled: true
                    text: Texts.cap("close")
                    onClicked: shell.closeSaveError()
                }
            }
        }
    }
}
