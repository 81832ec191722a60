import QtQuick
import Brannoch.Kit
import Brannoch.Menu

// The general part of the settings page: the language, the bottom layout of the game's desktop, the backups kept,
// the player's own data files and, on phones, the cloud copies; below them, the removal of data and quitting.
GlassPanel {
    id: panel
    objectName: "generalSettingsPanel"
    required property SettingsMenuScreen screen
    implicitHeight: content.implicitHeight + 4 * Theme.gap
    // The narrowest the panel may be: its row of buttons whole within the margins.
    readonly property real minimumWidth: removals.implicitWidth + 4 * Theme.gap

    function labels(keys) {
        return keys.map(function (key) { return Texts.cap(key) })
    }

    component SettingRow: Item {
        id: row
        property alias label: caption.text
        default property alias control: slot.data
        width: parent ? parent.width : 0
        height: Theme.control + 2 * Theme.unit
        KitText {
            id: caption
            anchors.left: parent.left
            anchors.right: slot.left
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
        }
        Item {
            id: slot
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: childrenRect.width
            height: Theme.control
        }
    }

    Column {
        id: content
        x: 2 * Theme.gap
        y: 2 * Theme.gap
        width: panel.width - 4 * Theme.gap

        Row {
            spacing: Theme.unit * 1.5
            bottomPadding: Theme.unit
            Icon {
                name: "tune"
                color: Theme.accent
                anchors.verticalCenter: parent.verticalCenter
            }
            KitText {
                objectName: "generalSettingsTitle"
                text: Texts.cap("general_settings")
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.DemiBold
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        SettingRow {
            label: Texts.cap("language")
            KitButton {
                id: languageButton
                objectName: "languageButton"
                width: languageFace.implicitWidth + 2 * Theme.gap
                tooltip: Texts.cap("choose_language")
                onClicked: panel.screen.openLanguages()
                Row {
                    id: languageFace
                    anchors.centerIn: parent
                    spacing: Theme.unit * 1.5
                    LanguageBadge {
                        objectName: "settingsLanguageIcon"
                        letters: panel.screen.languageIcon
                        anchors.verticalCenter: parent.verticalCenter
                        implicitHeight: Theme.control - Theme.unit * 2
                    }
                    KitText {
                        text: panel.screen.languageName
                        font.weight: Font.DemiBold
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }

        SettingRow {
            visible: panel.screen.bottomLayoutShown
            label: Texts.cap("bottom_layout")
            ButtonToggle {
                objectName: "bottomLayoutToggle"
                selected: panel.screen.bottomLayout
                onToggled: on => panel.screen.bottomLayout = on
            }
        }

        SettingRow {
            label: Texts.cap("max_backups")
            ChoiceRow {
                objectName: "backupsChoice"
                implicitWidth: 420
                options: panel.screen.backupOptions
                current: panel.screen.backupsPosition
                onChosen: index => panel.screen.backupsPosition = index
            }
        }

        SettingRow {
            label: Texts.cap("custom_data_files")
            Row {
                spacing: Theme.gap
                KitText {
                    anchors.verticalCenter: parent.verticalCenter
                    secondary: true
                    font.pixelSize: Theme.sizeSmall
                    text: Texts.cap(panel.screen.quitting ? "closing_game" : "custom_data_files_note")
                }
                ButtonToggle {
                    objectName: "customDataToggle"
                    enabled: !panel.screen.quitting
                    selected: panel.screen.customDataFiles
                    onToggled: on => panel.screen.customDataFiles = on
                }
            }
        }

        SettingRow {
            visible: panel.screen.phoneRows
            label: Texts.cap("cloud_saves_mode")
            ChoiceRow {
                objectName: "cloudModeChoice"
                implicitWidth: 520
                options: panel.labels(panel.screen.cloudModeKeys)
                current: panel.screen.cloudMode
                onChosen: index => panel.screen.cloudMode = index
            }
        }

        SettingRow {
            visible: panel.screen.phoneRows
            label: Texts.cap("import_info_title")
            GlassButton {
                objectName: "importInfoButton"
                icon: "info"
                tooltip: Texts.cap("import_info_title")
                onClicked: panel.screen.openImportInfo()
            }
        }

        Item {
            width: parent.width
            height: Theme.gap
        }

        // Removing data asks for a second click; the game closes afterwards.
        Row {
            id: removals
            spacing: Theme.unit * 2
            DoubleClickButton {
                objectName: "removeSaveDataButton"
                icon: "delete_sweep"
                text: Texts.cap(armed ? "click_again_to_confirm" : "remove_save_data")
                tooltip: Texts.cap("remove_save_data_hint")
                // The panel may stand at the page's left edge (the stacked panels of a large interface scale).
                tooltipStartsAtLeft: true
                onConfirmed: panel.screen.removeSaveData()
            }
            DoubleClickButton {
                objectName: "removeAllDataButton"
                icon: "delete_forever"
                text: Texts.cap(armed ? "click_again_to_confirm" : "remove_all_data")
                tooltip: Texts.cap("remove_all_data_hint")
                onConfirmed: panel.screen.removeAllData()
            }
            KitButton {
                objectName: "settingsQuitButton"
                icon: "logout"
                text: Texts.cap("quit")
                onClicked: panel.screen.closeGame()
            }
        }
    }
}
