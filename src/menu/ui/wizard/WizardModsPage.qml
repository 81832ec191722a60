import QtQuick
import Brannoch.Kit
import Brannoch.Menu

// The wizard's last page when mods are installed: one row per mod, ticked for the new company by a click. The start
// button founds it, copying the ticked mods first while its spinner turns.
WizardPageBase {
    id: modsPage
    objectName: "wizardModsPage"
    required property CompanyWizardScreen wizard

    GlassPanel {
        id: list
        width: parent.width
        height: parent.height - Theme.control - Theme.gap * 2
        KitText {
            id: hint
            x: Theme.gap
            y: Theme.gap
            width: parent.width - Theme.gap * 2
            text: Texts.cap("wizard_mods_hint")
            secondary: true
            elide: Text.ElideRight
        }
        Flickable {
            anchors.top: hint.bottom
            anchors.topMargin: Theme.gap
            anchors.left: parent.left
            anchors.leftMargin: Theme.gap
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gap
            contentHeight: rows.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Column {
                id: rows
                width: parent.width
                spacing: Theme.unit * 2
                Repeater {
                    model: modsPage.wizard.mods
                    delegate: KitButton {
                        id: row
                        required property int index
                        required property var modelData
                        objectName: "wizardMod" + index
                        width: rows.width
                        height: 96
                        onClicked: modsPage.wizard.toggleMod(index)
                        Column {
                            anchors.left: parent.left
                            anchors.leftMargin: Theme.gap
                            anchors.right: tick.left
                            anchors.rightMargin: Theme.gap
                            anchors.verticalCenter: parent.verticalCenter
                            KitText {
                                width: parent.width
                                text: row.modelData.title
                                font.pixelSize: Theme.sizeHeading
                                font.weight: Font.Bold
                                elide: Text.ElideRight
                            }
                            KitText {
                                width: parent.width
                                text: Texts.format("wizard_mod_by", [row.modelData.creator])
                                secondary: true
                                elide: Text.ElideRight
                            }
                        }
                        Icon {
                            id: tick
                            objectName: "wizardModTick" + row.index
                            anchors.right: parent.right
                            anchors.rightMargin: Theme.gap
                            anchors.verticalCenter: parent.verticalCenter
                            name: "check_circle"
                            color: Theme.accent
                            font.pixelSize: Theme.sizeTitle
                            opacity: row.modelData.selected ? 1 : 0
                            Behavior on opacity {
                                NumberAnimation {
                                    duration: Theme.normal
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    KitButton {
        id: start
        objectName: "wizardStart"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 480
        filled: true
        icon: modsPage.wizard.copying ? "" : "play_arrow"
        text: modsPage.wizard.startText
        onClicked: modsPage.wizard.applyMods()
        Icon {
            objectName: "wizardSpinner"
            anchors.left: parent.left
            anchors.leftMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            name: "autorenew"
            color: Theme.accentText
            font.pixelSize: Theme.sizeHeading
            rotation: -modsPage.wizard.spinnerRotation
            opacity: modsPage.wizard.copying ? 1 : 0
            Behavior on opacity {
                NumberAnimation {
                    duration: Theme.normal
                }
            }
        }
    }
}
