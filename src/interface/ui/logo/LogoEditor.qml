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

    LogoEditorScreen {
        id: editing
        onAlignmentFlash: vertical => (vertical ? verticalLine : horizontalLine).flash()
        onOpenedChanged: newText.opacity = 0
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
        radius: Theme.radius
        color: Theme.ground
    }
    GlassPanel {
        id: frame
        anchors.centerIn: parent
        width: Theme.control * 31
        height: Theme.control * 17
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

        // The canvas: 1000 logo units square.
        Rectangle {
            id: board
            x: Theme.gap * 2
            anchors.top: title.bottom
            anchors.topMargin: Theme.gap
            width: Theme.control * 13
            height: width
            radius: Theme.radiusInner
            color: Theme.glassInner
            border.width: 1
            border.color: Theme.edgeBottom
            // A checker under the logo shows where it is see-through.
            Grid {
                anchors.fill: canvasArea
                columns: 8
                Repeater {
                    model: 64
                    Rectangle {
                        required property int index
                        width: canvasArea.width / 8
                        height: canvasArea.height / 8
                        color: (Math.floor(index / 8) + index) % 2 === 0 ? Theme.glass : "transparent"
                    }
                }
            }
            Item {
                id: canvasArea
                objectName: "logoEditorCanvas"
                anchors.fill: parent
                anchors.margins: Theme.gap
                MouseArea {
                    anchors.fill: parent
                    onClicked: editing.deselect()
                }
                LogoImage {
                    objectName: "logoEditorImage"
                    anchors.fill: parent
                    logo: editing.logo
                }
                Item {
                    id: grid
                    anchors.fill: parent
                    visible: gridToggle.selected
                    Repeater {
                        model: 9
                        Rectangle {
                            required property int index
                            x: canvasArea.width * (index + 1) / 10
                            width: 1
                            height: canvasArea.height
                            color: Theme.edgeTop
                        }
                    }
                    Repeater {
                        model: 9
                        Rectangle {
                            required property int index
                            y: canvasArea.height * (index + 1) / 10
                            width: canvasArea.width
                            height: 1
                            color: Theme.edgeTop
                        }
                    }
                }
                component CentreLine: Rectangle {
                    id: line
                    function flash() {
                        fade.restart();
                    }
                    color: Theme.edgeBottom
                    SequentialAnimation {
                        id: fade
                        ColorAnimation {
                            target: line
                            property: "color"
                            to: Theme.accent
                            duration: Theme.normal
                        }
                        PauseAnimation {
                            duration: Theme.normal
                        }
                        ColorAnimation {
                            target: line
                            property: "color"
                            to: Theme.edgeBottom
                            duration: Theme.normal
                        }
                    }
                }
                CentreLine {
                    id: verticalLine
                    objectName: "logoVerticalLine"
                    x: canvasArea.width / 2 - 1
                    width: 2
                    height: canvasArea.height
                }
                CentreLine {
                    id: horizontalLine
                    objectName: "logoHorizontalLine"
                    y: canvasArea.height / 2 - 1
                    width: canvasArea.width
                    height: 2
                }
                // Counted, not listed: a change to a layer keeps its frame, so a drag goes on while it changes.
                Repeater {
                    model: editing.layers.length
                    LogoLayerFrame {
                        screen: editing
                        canvas: canvasArea
                        entry: editing.layers[index] ?? ({})
                    }
                }
            }
        }

        // The canvas aids under the canvas.
        Row {
            anchors.left: board.left
            anchors.top: board.bottom
            anchors.topMargin: Theme.gap
            spacing: Theme.gap * 2
            ButtonToggle {
                id: gridToggle
                objectName: "logoGridToggle"
                text: Texts.cap("logo_grid")
                selected: false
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
                    width: parent.width - Theme.gap * 4
                    visible: !editing.inspectorShown && !editing.backgroundShown
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: Texts.cap("logo_hint")
                    secondary: true
                }

                component Caption: KitText {
                    width: Theme.control * 3
                    height: Theme.control
                    verticalAlignment: Text.AlignVCenter
                    secondary: true
                }

                Column {
                    id: layerControls
                    objectName: "logoLayerInspector"
                    x: Theme.gap
                    y: Theme.gap
                    width: parent.width - 2 * Theme.gap
                    spacing: Theme.unit * 2
                    visible: opacity > 0
                    opacity: editing.inspectorShown ? 1 : 0
                    // Coming in while the other panel goes, it waits until that one has gone.
                    Behavior on opacity {
                        SequentialAnimation {
                            PauseAnimation {
                                duration: editing.inspectorShown && backgroundControls.visible ? Theme.normal : 0
                            }
                            NumberAnimation {
                                duration: Theme.normal
                                easing.type: Easing.InOutQuad
                            }
                        }
                    }
                    Row {
                        spacing: Theme.unit * 2
                        Caption {
                            text: Texts.cap("logo_position")
                        }
                        LogoField {
                            objectName: "logoPosX"
                            numeric: true
                            width: Theme.control * 2
                            text: String(editing.posX)
                            onCommitted: t => editing.setPositionField(false, t)
                        }
                        LogoField {
                            objectName: "logoPosY"
                            numeric: true
                            width: Theme.control * 2
                            text: String(editing.posY)
                            onCommitted: t => editing.setPositionField(true, t)
                        }
                        Caption {
                            width: Theme.control * 1.5
                            horizontalAlignment: Text.AlignRight
                            text: Texts.cap("logo_size")
                        }
                        LogoField {
                            objectName: "logoSizeX"
                            numeric: true
                            width: Theme.control * 2
                            text: String(editing.sizeX)
                            onCommitted: t => editing.setSizeField(false, t)
                        }
                        LogoField {
                            objectName: "logoSizeY"
                            numeric: true
                            width: Theme.control * 2
                            text: String(editing.sizeY)
                            onCommitted: t => editing.setSizeField(true, t)
                        }
                    }
                    Row {
                        spacing: Theme.gap
                        Caption {
                            text: Texts.cap("logo_rotation")
                        }
                        SmallSlider {
                            objectName: "logoRotation"
                            width: Theme.control * 6
                            value: editing.rotationValue
                            onMoved: value => editing.setRotation(value)
                        }
                        KitText {
                            objectName: "logoRotationText"
                            width: Theme.control * 2
                            height: Theme.control
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: Text.AlignRight
                            text: editing.rotationText
                        }
                    }
                    Row {
                        spacing: Theme.gap
                        Caption {
                            text: Texts.cap("logo_layer")
                        }
                        KitButton {
                            objectName: "logoLayerDown"
                            icon: "flip_to_back"
                            tooltip: Texts.cap("logo_layer_down")
                            opacity: editing.canMoveDown ? 1 : 0.3
                            Behavior on opacity {
                                NumberAnimation {
                                    duration: Theme.normal
                                }
                            }
                            onClicked: editing.changeLayer(-1)
                        }
                        KitButton {
                            objectName: "logoLayerUp"
                            icon: "flip_to_front"
                            tooltip: Texts.cap("logo_layer_up")
                            opacity: editing.canMoveUp ? 1 : 0.3
                            Behavior on opacity {
                                NumberAnimation {
                                    duration: Theme.normal
                                }
                            }
                            onClicked: editing.changeLayer(1)
                        }
                        KitButton {
                            objectName: "logoLayerRemove"
                            icon: "delete"
                            tooltip: Texts.cap("logo_layer_remove")
                            onClicked: editing.removeObject()
                        }
                        KitButton {
                            objectName: "logoChangePicture"
                            visible: editing.selectedIsSprite
                            icon: "image"
                            text: Texts.cap("logo_change_picture")
                            onClicked: editing.openPicker("change")
                        }
                    }
                    Column {
                        visible: !editing.selectedIsSprite
                        spacing: Theme.unit * 2
                        Row {
                            spacing: Theme.gap
                            Caption {
                                text: Texts.cap("logo_text")
                            }
                            LogoField {
                                objectName: "logoText"
                                width: Theme.control * 10
                                text: editing.text
                                onEdited: t => editing.setText(t)
                            }
                        }
                        Row {
                            spacing: Theme.gap
                            Caption {
                                text: Texts.cap("logo_font")
                            }
                            ListButtonSelector {
                                objectName: "logoFont"
                                width: Theme.control * 7
                                model: editing.fonts
                                selectedItem: editing.font
                                onSelected: item => {
                                                if (item !== editing.font)
                                                    editing.setFont(item);
                                            }
                            }
                            KitButton {
                                objectName: "logoAlignment"
                                icon: editing.alignment === 1 ? "format_align_left" : editing.alignment === 2 ? "format_align_right" : "format_align_center"
                                tooltip: Texts.cap("logo_alignment")
                                onClicked: editing.stepAlignment()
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
                                selected: editing.bold
                                onToggled: on => {
                                               if (on !== editing.bold)
                                                   editing.setStyle(0, on);
                                           }
                            }
                            ButtonToggle {
                                objectName: "logoItalic"
                                text: Texts.cap("logo_italic")
                                selected: editing.italic
                                onToggled: on => {
                                               if (on !== editing.italic)
                                                   editing.setStyle(1, on);
                                           }
                            }
                        }
                    }
                    LogoColourControls {
                        objectName: "logoColours"
                        colours: editing.layerColours
                        onChose: choice => editing.changeColouring(choice)
                        onSinglePicked: c => editing.setSingleColour(c)
                        onGradientPicked: (entry, c) => editing.setGradientColour(entry, c)
                        onAnglePicked: value => editing.setGradientAngle(value)
                        onCornerPicked: (entry, c) => editing.setCornerColour(entry, c)
                    }
                }

                Column {
                    id: backgroundControls
                    objectName: "logoBackgroundPanel"
                    x: Theme.gap
                    y: Theme.gap
                    width: parent.width - 2 * Theme.gap
                    spacing: Theme.unit * 2
                    visible: opacity > 0
                    opacity: editing.backgroundShown ? 1 : 0
                    // Coming in while the other panel goes, it waits until that one has gone.
                    Behavior on opacity {
                        SequentialAnimation {
                            PauseAnimation {
                                duration: editing.backgroundShown && layerControls.visible ? Theme.normal : 0
                            }
                            NumberAnimation {
                                duration: Theme.normal
                                easing.type: Easing.InOutQuad
                            }
                        }
                    }
                    Row {
                        spacing: Theme.gap
                        KitText {
                            width: parent.parent.width - Theme.gap - closeBackground.width
                            height: Theme.control
                            verticalAlignment: Text.AlignVCenter
                            text: Texts.cap("logo_background")
                            font.pixelSize: Theme.sizeHeading
                            font.weight: Font.DemiBold
                        }
                        KitButton {
                            id: closeBackground
                            objectName: "logoBackgroundClose"
                            icon: "close"
                            tooltip: Texts.cap("logo_close")
                            onClicked: editing.closeBackground()
                            KeyboardListener {
                                eventType: KeyboardListener.Cancel
                            }
                        }
                    }
                    Row {
                        spacing: Theme.gap
                        Caption {
                            text: Texts.cap("logo_picture")
                        }
                        KitButton {
                            objectName: "logoBackgroundPicture"
                            icon: "image"
                            text: Texts.cap("logo_background_choose")
                            onClicked: editing.openPicker("background")
                        }
                        KitButton {
                            objectName: "logoBackgroundClear"
                            icon: "hide_image"
                            tooltip: Texts.cap("logo_background_clear")
                            enabled: editing.backgroundSprite !== ""
                            onClicked: editing.clearBackgroundSprite()
                        }
                    }
                    LogoColourControls {
                        objectName: "logoBackgroundColours"
                        colours: editing.backgroundColours
                        onChose: choice => editing.changeBackgroundColouring(choice)
                        onSinglePicked: c => editing.setBackgroundSingleColour(c)
                        onGradientPicked: (entry, c) => editing.setBackgroundGradientColour(entry, c)
                        onAnglePicked: value => editing.setBackgroundGradientAngle(value)
                        onCornerPicked: (entry, c) => editing.setBackgroundCornerColour(entry, c)
                    }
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

    // The new-text panel.
    Item {
        id: newText
        anchors.fill: parent
        visible: opacity > 0
        opacity: 0
        Behavior on opacity {
            NumberAnimation {
                duration: Theme.normal
                easing.type: Easing.InOutQuad
            }
        }
        function show() {
            newTextField.text = "";
            newText.opacity = 1;
            newTextField.input.forceActiveFocus();
        }
        function add() {
            if (editing.confirmNewText(newTextField.text))
                newText.opacity = 0;
            else
                Feedback.error();
        }
        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
            MouseArea {
                anchors.fill: parent
                onClicked: newText.opacity = 0
            }
        }
        Rectangle {
            anchors.fill: newTextBox
            radius: Theme.radius
            color: Theme.ground
        }
        GlassPanel {
            id: newTextBox
            objectName: "logoNewTextPanel"
            anchors.centerIn: parent
            width: Theme.control * 14
            height: newTextColumn.height + Theme.gap * 2
            elevation: 1
            MouseArea {
                anchors.fill: parent
            }
            Column {
                id: newTextColumn
                x: Theme.gap
                y: Theme.gap
                width: parent.width - 2 * Theme.gap
                spacing: Theme.gap
                KitText {
                    text: Texts.cap("logo_new_text_title")
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.Bold
                }
                LogoField {
                    id: newTextField
                    objectName: "logoNewText"
                    width: parent.width
                    hint: Texts.cap("logo_new_text_hint")
                    input.onAccepted: newText.add()
                }
                Row {
                    spacing: Theme.unit * 2
                    KitButton {
                        objectName: "logoUseTitle"
                        visible: editing.gameTitle !== ""
                        icon: "sports_esports"
                        text: editing.gameTitle
                        tooltip: Texts.cap("logo_use_title")
                        onClicked: newTextField.text = editing.gameTitle
                    }
                }
                Row {
                    anchors.right: parent.right
                    spacing: Theme.unit * 2
                    KitButton {
                        objectName: "logoNewTextCancel"
                        text: Texts.cap("logo_cancel")
                        onClicked: newText.opacity = 0
                        KeyboardListener {
                            eventType: KeyboardListener.Cancel
                        }
                    }
                    KitButton {
                        objectName: "logoNewTextAdd"
                        icon: "add"
                        filled: true
                        text: Texts.cap("logo_new_text_add")
                        onClicked: newText.add()
                    }
                }
            }
        }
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
