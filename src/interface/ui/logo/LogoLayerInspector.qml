import QtQuick
import Brannoch.Kit

// The inspector of the selected layer: its position, size, rotation and place among the layers, its text, font and
// style when it is a text, and its colouring.
Column {
    id: panel
    required property LogoEditorScreen screen
    /// The panel that shares its place.
    required property Item other
    spacing: Theme.unit * 2
    visible: opacity > 0
    opacity: panel.screen.inspectorShown ? 1 : 0
    // Coming in while the other panel goes, it waits until that one has gone.
    Behavior on opacity {
        SequentialAnimation {
            PauseAnimation {
                duration: panel.screen.inspectorShown && panel.other.visible ? Theme.normal : 0
            }
            NumberAnimation {
                duration: Theme.normal
                easing.type: Easing.InOutQuad
            }
        }
    }
    Row {
        spacing: Theme.unit * 2
        LogoCaption {
            text: Texts.cap("logo_position")
        }
        LogoField {
            objectName: "logoPosX"
            numeric: true
            width: Theme.control * 2
            text: String(panel.screen.posX)
            onCommitted: t => panel.screen.setPositionField(false, t)
        }
        LogoField {
            objectName: "logoPosY"
            numeric: true
            width: Theme.control * 2
            text: String(panel.screen.posY)
            onCommitted: t => panel.screen.setPositionField(true, t)
        }
        LogoCaption {
            width: Theme.control * 1.5
            horizontalAlignment: Text.AlignRight
            text: Texts.cap("logo_size")
        }
        LogoField {
            objectName: "logoSizeX"
            numeric: true
            width: Theme.control * 2
            text: String(panel.screen.sizeX)
            onCommitted: t => panel.screen.setSizeField(false, t)
        }
        LogoField {
            objectName: "logoSizeY"
            numeric: true
            width: Theme.control * 2
            text: String(panel.screen.sizeY)
            onCommitted: t => panel.screen.setSizeField(true, t)
        }
    }
    Row {
        spacing: Theme.gap
        LogoCaption {
            text: Texts.cap("logo_rotation")
        }
        SmallSlider {
            objectName: "logoRotation"
            width: Theme.control * 6
            value: panel.screen.rotationValue
            onMoved: value => panel.screen.setRotation(value)
        }
        KitText {
            objectName: "logoRotationText"
            width: Theme.control * 2
            height: Theme.control
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignRight
            text: panel.screen.rotationText
        }
    }
    Row {
        spacing: Theme.gap
        LogoCaption {
            text: Texts.cap("logo_layer")
        }
        KitButton {
            objectName: "logoLayerDown"
            icon: "flip_to_back"
            tooltip: Texts.cap("logo_layer_down")
            opacity: panel.screen.canMoveDown ? 1 : 0.3
            Behavior on opacity {
                NumberAnimation {
                    duration: Theme.normal
                }
            }
            onClicked: panel.screen.changeLayer(-1)
        }
        KitButton {
            objectName: "logoLayerUp"
            icon: "flip_to_front"
            tooltip: Texts.cap("logo_layer_up")
            opacity: panel.screen.canMoveUp ? 1 : 0.3
            Behavior on opacity {
                NumberAnimation {
                    duration: Theme.normal
                }
            }
            onClicked: panel.screen.changeLayer(1)
        }
        KitButton {
            objectName: "logoLayerRemove"
            icon: "delete"
            tooltip: Texts.cap("logo_layer_remove")
            onClicked: panel.screen.removeObject()
        }
        KitButton {
            objectName: "logoChangePicture"
            visible: panel.screen.selectedIsSprite
            icon: "image"
            text: Texts.cap("logo_change_picture")
            onClicked: panel.screen.openPicker("change")
        }
    }
    Column {
        visible: !panel.screen.selectedIsSprite
        spacing: Theme.unit * 2
        Row {
            spacing: Theme.gap
            LogoCaption {
                text: Texts.cap("logo_text")
            }
            LogoField {
                objectName: "logoText"
                width: Theme.control * 10
                text: panel.screen.text
                onEdited: t => panel.screen.setText(t)
            }
        }
        Row {
            spacing: Theme.gap
            LogoCaption {
                text: Texts.cap("logo_font")
            }
            ListButtonSelector {
                objectName: "logoFont"
                width: Theme.control * 7
                model: panel.screen.fonts
                selectedItem: panel.screen.font
                onSelected: item => {
                                if (item !== panel.screen.font)
                                    panel.screen.setFont(item);
                            }
            }
            KitButton {
                objectName: "logoAlignment"
                icon: panel.screen.alignment === 1 ? "format_align_left" : panel.screen.alignment === 2 ? "format_align_right" : "format_align_center"
                tooltip: Texts.cap("logo_alignment")
                onClicked: panel.screen.stepAlignment()
            }
        }
        Row {
            spacing: Theme.gap * 2
            Item {
                width: Theme.control * 3 - Theme.gap
                height: 1
            }
            ButtonToggle {
                objectName: "logoBold"
                text: Texts.cap("logo_bold")
                selected: panel.screen.bold
                onToggled: on => {
                               if (on !== panel.screen.bold)
                                   panel.screen.setStyle(0, on);
                           }
            }
            ButtonToggle {
                objectName: "logoItalic"
                text: Texts.cap("logo_italic")
                selected: panel.screen.italic
                onToggled: on => {
                               if (on !== panel.screen.italic)
                                   panel.screen.setStyle(1, on);
                           }
            }
        }
    }
    LogoColourControls {
        objectName: "logoColours"
        colours: panel.screen.layerColours
        onChose: choice => panel.screen.changeColouring(choice)
        onSinglePicked: c => panel.screen.setSingleColour(c)
        onGradientPicked: (entry, c) => panel.screen.setGradientColour(entry, c)
        onAnglePicked: value => panel.screen.setGradientAngle(value)
        onCornerPicked: (entry, c) => panel.screen.setCornerColour(entry, c)
    }
}
