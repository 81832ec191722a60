import QtQuick
import Brannoch.Kit

// The logo editor over the game scene: the canvas on the left with the logo, its grid, its centre lines and the
// layers' handles; on the right the tools, then the inspector of the selected layer or the background panel;
// confirm and cancel below. The new-text panel, the picture picker and the presets panel open over it.
Item {
    id: editor
    objectName: "logoEditor"
    readonly property alias screen: editing

    visible: opacity > 0
    opacity: editing.opened ? 1 : 0
    Behavior on opacity {
        NumberAnimation {
            duration: Theme.normal
            easing.type: Easing.InOutQuad
        }
    }

    /// Whether the canvas shows its grid: the player's choice stays while the editor's items come and go.
    property bool gridShown: false

    LogoEditorScreen {
        id: editing
    }

    // The editor's items are built as it opens and let go once it has faded out.
    Loader {
        objectName: "logoEditorContent"
        anchors.fill: parent
        active: editing.opened || editor.visible
        sourceComponent: editorContent
    }

    Component {
        id: editorContent

        Item {
            Connections {
                target: editing
                function onAlignmentFlash(vertical) {
                    board.flash(vertical);
                }
                function onOpenedChanged() {
                    newText.hide();
                }
            }

            Rectangle {
                anchors.fill: parent
                color: Theme.scrim
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    onWheel: event => event.accepted = true
                }
            }
            Rectangle {
                anchors.fill: frame
                scale: frame.scale
                radius: Theme.radius
                color: Theme.ground
            }
            GlassPanel {
                id: frame
                anchors.centerIn: parent
                width: Theme.control * 31
                height: Theme.control * 17
                // The editor keeps its proportions and draws a little smaller where a large interface scale leaves
                // less room than it needs; the canvas maps the pointer through the scale.
                scale: Math.min(1, (parent.width - Theme.gap * 2) / width, (parent.height - Theme.gap * 2) / height)
                elevation: 1

                KitText {
                    id: title
                    x: Theme.gap * 2
                    y: Theme.gap
                    height: Theme.control
                    verticalAlignment: Text.AlignVCenter
                    text: Texts.cap("logo_editor_title")
                    font.pixelSize: Theme.sizeTitle
                    font.weight: Font.Bold
                }

                LogoCanvas {
                    id: board
                    x: Theme.gap * 2
                    anchors.top: title.bottom
                    anchors.topMargin: Theme.gap
                    width: Theme.control * 13
                    height: width
                    screen: editing
                    gridShown: editor.gridShown
                }

                // The canvas aids under the canvas.
                Row {
                    anchors.left: board.left
                    anchors.top: board.bottom
                    anchors.topMargin: Theme.gap
                    spacing: Theme.gap * 2
                    ButtonToggle {
                        objectName: "logoGridToggle"
                        text: Texts.cap("logo_grid")
                        selected: editor.gridShown
                        onToggled: on => editor.gridShown = on
                    }
                    ButtonToggle {
                        objectName: "logoSnapX"
                        text: Texts.cap("logo_snap_x")
                        selected: editing.alignX
                        onToggled: on => editing.alignX = on
                    }
                    ButtonToggle {
                        objectName: "logoSnapY"
                        text: Texts.cap("logo_snap_y")
                        selected: editing.alignY
                        onToggled: on => editing.alignY = on
                    }
                }

                Item {
                    id: side
                    anchors.left: board.right
                    anchors.leftMargin: Theme.gap * 2
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.gap * 2
                    anchors.top: board.top
                    anchors.bottom: actions.top
                    anchors.bottomMargin: Theme.gap

                    Row {
                        id: tools
                        spacing: Theme.unit * 2
                        KitButton {
                            objectName: "logoAddImage"
                            icon: "add_photo_alternate"
                            text: Texts.cap("logo_add_image")
                            onClicked: editing.openPicker("add")
                        }
                        KitButton {
                            objectName: "logoAddText"
                            icon: "title"
                            text: Texts.cap("logo_add_text")
                            onClicked: newText.show()
                        }
                        KitButton {
                            objectName: "logoBackgroundButton"
                            icon: "wallpaper"
                            text: Texts.cap("logo_background")
                            onClicked: editing.editBackground()
                        }
                        KitButton {
                            objectName: "logoPresetsButton"
                            icon: "bookmarks"
                            text: Texts.cap("logo_presets")
                            onClicked: editing.openPresets()
                        }
                    }

                    GlassPanel {
                        id: inspector
                        objectName: "logoInspector"
                        anchors.top: tools.bottom
                        anchors.topMargin: Theme.gap
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        radius: Theme.radiusInner

                        KitText {
                            anchors.centerIn: parent
                            // A short measure, so the hint breaks into even lines rather than leaving a word alone.
                            width: Math.min(parent.width - Theme.gap * 4, Theme.gap * 20)
                            visible: !editing.inspectorShown && !editing.backgroundShown
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: Texts.cap("logo_hint")
                            secondary: true
                        }

                        LogoLayerInspector {
                            id: layerControls
                            objectName: "logoLayerInspector"
                            x: Theme.gap
                            y: Theme.gap
                            width: parent.width - 2 * Theme.gap
                            screen: editing
                            other: backgroundControls
                        }

                        LogoBackgroundPanel {
                            id: backgroundControls
                            objectName: "logoBackgroundPanel"
                            x: Theme.gap
                            y: Theme.gap
                            width: parent.width - 2 * Theme.gap
                            screen: editing
                            other: layerControls
                        }
                    }
                }

                Row {
                    id: actions
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.gap * 2
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: Theme.gap * 2
                    spacing: Theme.gap
                    KitButton {
                        objectName: "logoCancel"
                        icon: "close"
                        text: Texts.cap("logo_cancel")
                        onClicked: editing.cancel()
                        KeyboardListener {
                            eventType: KeyboardListener.Cancel
                        }
                    }
                    KitButton {
                        objectName: "logoConfirm"
                        icon: "check"
                        filled: true
                        text: Texts.cap("logo_confirm")
                        onClicked: editing.confirm()
                    }
                }
            }

            LogoNewTextPanel {
                id: newText
                anchors.fill: parent
                screen: editing
            }

            LogoSpritePicker {
                anchors.fill: parent
                screen: editing
            }
            LogoPresetsPanel {
                anchors.fill: parent
                screen: editing
            }
        }
    }
}
