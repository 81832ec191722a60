import QtQuick
import Brannoch.Kit

// The logo presets over the editor: each stored logo with load, overwrite and delete, a name field to store the
// logo being edited, and the preset that new games start from. Closing writes the presets to the settings.
Item {
    id: panel
    required property LogoEditorScreen screen
    property bool taken: panel.screen.nameTaken(nameField.text)

    visible: opacity > 0
    opacity: panel.screen.presetsShown ? 1 : 0
    Behavior on opacity {
        NumberAnimation {
            duration: Theme.normal
            easing.type: Easing.InOutQuad
        }
    }
    Connections {
        target: panel.screen
        function onPresetsChanged() {
            if (panel.screen.presetsShown && !nameField.input.activeFocus)
                nameField.text = panel.screen.suggestedName;
            panel.taken = panel.screen.nameTaken(nameField.text);
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent
            onClicked: panel.screen.closePresets()
            onWheel: event => event.accepted = true
        }
    }
    Rectangle {
        anchors.fill: box
        radius: Theme.radius
        color: Theme.ground
    }
    GlassPanel {
        id: box
        objectName: "logoPresetsPanel"
        anchors.centerIn: parent
        width: Theme.control * 16
        height: Math.min(Theme.control * 15, parent.height - Theme.gap * 4)
        elevation: 1
        scale: panel.screen.presetsShown ? 1 : 0.9
        Behavior on scale {
            NumberAnimation {
                duration: Theme.normal
                easing.type: Easing.OutBack
            }
        }
        MouseArea {
            anchors.fill: parent
        }
        KitText {
            id: heading
            x: Theme.gap
            y: Theme.gap
            width: parent.width - 3 * Theme.gap - close.width
            height: Theme.control
            verticalAlignment: Text.AlignVCenter
            text: Texts.cap("logo_presets_title")
            font.pixelSize: Theme.sizeHeading
            font.weight: Font.Bold
        }
        KitButton {
            id: close
            objectName: "logoPresetsClose"
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            y: Theme.gap
            icon: "close"
            tooltip: Texts.cap("logo_close")
            onClicked: panel.screen.closePresets()
            KeyboardListener {
                eventType: KeyboardListener.Cancel
            }
        }
        Flickable {
            id: list
            anchors.top: heading.bottom
            anchors.topMargin: Theme.gap
            anchors.left: parent.left
            anchors.leftMargin: Theme.gap
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.bottom: addRow.top
            anchors.bottomMargin: Theme.gap
            clip: true
            contentHeight: rows.height
            boundsBehavior: Flickable.StopAtBounds
            KitText {
                visible: panel.screen.presetNames.length === 0
                width: list.width
                text: Texts.cap("logo_preset_empty")
                secondary: true
                wrapMode: Text.WordWrap
            }
            Column {
                id: rows
                width: list.width
                spacing: Theme.unit
                Repeater {
                    model: panel.screen.presetNames
                    Rectangle {
                        id: row
                        required property string modelData
                        required property int index
                        objectName: "logoPreset_" + index
                        width: rows.width
                        height: Theme.control + Theme.unit * 2
                        radius: Theme.radiusInner
                        color: Theme.glassInner
                        KitText {
                            anchors.left: parent.left
                            anchors.leftMargin: Theme.gap
                            anchors.right: buttons.left
                            anchors.rightMargin: Theme.unit
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.modelData === "" ? Texts.cap("logo_preset_unnamed") : row.modelData
                            elide: Text.ElideRight
                        }
                        Row {
                            id: buttons
                            anchors.right: parent.right
                            anchors.rightMargin: Theme.unit
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: Theme.unit
                            KitButton {
                                objectName: "logoPresetLoad_" + row.index
                                icon: "file_open"
                                tooltip: Texts.cap("logo_preset_load")
                                onClicked: panel.screen.loadPreset(row.modelData)
                            }
                            KitButton {
                                objectName: "logoPresetUpdate_" + row.index
                                icon: "save"
                                tooltip: Texts.cap("logo_preset_update")
                                onClicked: panel.screen.updatePreset(row.modelData)
                            }
                            KitButton {
                                objectName: "logoPresetDelete_" + row.index
                                icon: "delete"
                                tooltip: Texts.cap("logo_preset_delete")
                                onClicked: panel.screen.removePreset(row.modelData)
                            }
                        }
                    }
                }
            }
        }
        Row {
            id: addRow
            anchors.left: parent.left
            anchors.leftMargin: Theme.gap
            anchors.bottom: defaultRow.top
            anchors.bottomMargin: Theme.gap
            spacing: Theme.unit * 2
            LogoField {
                id: nameField
                objectName: "logoPresetName"
                width: box.width - 2 * Theme.gap - add.width - Theme.unit * 2
                hint: Texts.cap("logo_preset_name_hint")
                onEdited: panel.taken = panel.screen.nameTaken(nameField.text)
                input.onAccepted: if (!panel.taken)
                                      panel.screen.addPreset(nameField.text)
            }
            KitButton {
                id: add
                objectName: "logoPresetAdd"
                icon: "add"
                filled: true
                tooltip: Texts.cap("logo_preset_add")
                opacity: panel.taken ? 0.2 : 1
                Behavior on opacity {
                    NumberAnimation {
                        duration: Theme.fast
                    }
                }
                onClicked: {
                    if (panel.taken)
                        Feedback.error();
                    else
                        panel.screen.addPreset(nameField.text);
                }
            }
        }
        Row {
            id: defaultRow
            anchors.left: parent.left
            anchors.leftMargin: Theme.gap
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gap
            spacing: Theme.unit * 2
            KitText {
                width: box.width - 3 * Theme.gap - defaultChoice.width
                height: Theme.control
                verticalAlignment: Text.AlignVCenter
                text: Texts.cap("logo_preset_default")
                secondary: true
                elide: Text.ElideRight
            }
            ListButtonSelector {
                id: defaultChoice
                objectName: "logoPresetDefault"
                width: Theme.control * 7
                model: panel.screen.defaultChoices
                selectedItem: panel.screen.defaultChoice
                onSelected: item => {
                                if (item !== panel.screen.defaultChoice)
                                    panel.screen.setDefaultPreset(item);
                            }
            }
        }
    }
}
