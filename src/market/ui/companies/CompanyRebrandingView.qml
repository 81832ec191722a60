import QtQuick
import Brannoch.Kit
import Brannoch.Market

// The player's rebranding page: the company as it will look on the left, and on the right its name, lettering,
// logo and gradient. The built-in logos take the editing area's place while open. The confirm button reads
// "cancel" until something differs from the company as it is.
Item {
    id: view
    objectName: "companyRebranding"
    signal gridRequested
    signal logoTaken
    signal leave

    function open() {
        page.openRebranding();
        nameInput.text = page.name;
        fontSelector.selectItem(page.titleFont);
        angleSlider.value = page.angleSlider;
    }
    function showGrid(show) {
        if (show === grid.visible)
            return;
        if (show)
            Animations.switchCGs(editing, grid, 0.25, 0.1);
        else
            Animations.switchCGs(grid, editing, 0.25, 0.1);
    }

    CompanyRebrandingPanel {
        id: page
        onLogoChosen: view.logoTaken()
    }

    // The panels are as tall as the tallest of their contents (the preview, the editing area or the logos) and
    // never taller than the page, so that a small interface scale leaves no empty glass below them.
    readonly property real panelHeight: Math.min(height, Math.max(logoPreview.height + titlePreview.height + note.height + Theme.gap * 8, editingColumn.height + confirm.height + Theme.gap * 6, logoGrid.height + Theme.gap * 4))

    GlassPanel {
        id: preview
        width: 560
        height: view.panelHeight
        CompanyLogo {
            id: logoPreview
            objectName: "rebrandingLogoPreview"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.gap * 2
            width: 320
            height: 320
            key: page.logoPreviewKey
            gradient: true
            color1: page.color1
            color2: page.color2
            angle: page.angle
        }
        KitText {
            id: titlePreview
            objectName: "rebrandingTitlePreview"
            anchors.top: logoPreview.bottom
            anchors.topMargin: Theme.gap * 2
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - Theme.gap * 2
            horizontalAlignment: Text.AlignHCenter
            text: page.titlePreview
            font.family: page.fontFamily
            font.pixelSize: Theme.sizeTitle
            font.weight: Font.Bold
            elide: Text.ElideRight
        }
        KitText {
            id: note
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gap * 2
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - Theme.gap * 2
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Texts.cap("companies_rebranding_note")
            secondary: true
        }
    }

    Item {
        id: side
        anchors.left: preview.right
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        height: view.panelHeight

        GlassPanel {
            id: editing
            objectName: "rebrandingEditing"
            anchors.fill: parent
            Column {
                id: editingColumn
                x: Theme.gap * 2
                y: Theme.gap * 2
                width: parent.width - Theme.gap * 4
                spacing: Theme.gap * 2

                GlassPanel {
                    id: nameField
                    width: parent.width
                    height: 112
                    radius: Theme.radiusInner
                    KitText {
                        id: nameCaption
                        x: Theme.gap
                        y: Theme.unit * 2
                        text: Texts.cap("companies_rebranding_name")
                        secondary: true
                        font.pixelSize: Theme.sizeSmall
                    }
                    TextInput {
                        id: nameInput
                        objectName: "rebrandingName"
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.gap
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.gap
                        anchors.top: nameCaption.bottom
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: Theme.unit * 2
                        verticalAlignment: TextInput.AlignVCenter
                        color: Theme.text
                        selectionColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.4)
                        font.family: Theme.font
                        font.pixelSize: Theme.sizeHeading
                        font.weight: Font.Bold
                        clip: true
                        selectByMouse: true
                        maximumLength: 40
                        onTextEdited: page.name = nameInput.text
                        onAccepted: nameInput.focus = false
                    }
                }
                Item {
                    width: parent.width
                    height: Theme.control
                    KitText {
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: Texts.cap("companies_rebranding_font")
                        secondary: true
                    }
                    ListButtonSelector {
                        id: fontSelector
                        objectName: "rebrandingFont"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 400
                        model: page.fonts
                        onSelected: item => page.titleFont = item
                    }
                }
                Row {
                    width: parent.width
                    spacing: Theme.gap
                    KitButton {
                        objectName: "rebrandingChooseLogo"
                        width: 320
                        icon: "grid_view"
                        text: Texts.cap("companies_rebranding_logo")
                        onClicked: view.gridRequested()
                    }
                    KitButton {
                        objectName: "rebrandingLogoFromGallery"
                        width: height
                        icon: "add_photo_alternate"
                        tooltip: Texts.cap("companies_rebranding_gallery")
                        onClicked: page.openLogoFromGallery()
                    }
                    ColourButton {
                        objectName: "rebrandingColour1"
                        color: page.color1
                        tooltip: Texts.cap("companies_rebranding_colour_1")
                        onColorChangedEvent: chosen => page.color1 = chosen
                    }
                    ColourButton {
                        objectName: "rebrandingColour2"
                        color: page.color2
                        tooltip: Texts.cap("companies_rebranding_colour_2")
                        onColorChangedEvent: chosen => page.color2 = chosen
                    }
                }
                Item {
                    width: parent.width
                    height: Theme.control
                    KitText {
                        id: angleCaption
                        anchors.verticalCenter: parent.verticalCenter
                        text: Texts.cap("companies_rebranding_angle")
                        secondary: true
                    }
                    SmallSlider {
                        id: angleSlider
                        objectName: "rebrandingAngle"
                        anchors.left: angleCaption.right
                        anchors.leftMargin: Theme.gap
                        anchors.right: angleLabel.left
                        anchors.rightMargin: Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                        onMoved: value => page.setAngleSlider(value)
                    }
                    KitText {
                        id: angleLabel
                        objectName: "rebrandingAngleLabel"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 96
                        horizontalAlignment: Text.AlignRight
                        text: page.angleText
                    }
                }
            }
            KitButton {
                id: confirm
                objectName: "rebrandingConfirm"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.gap * 2
                width: 320
                filled: page.confirmEnabled
                icon: page.confirmEnabled ? "check" : "close"
                text: Texts.cap(page.confirmEnabled ? "confirm" : "cancel")
                onClicked: {
                    const result = page.confirmButtonClick();
                    if (result === 1)
                        Animations.pulse(nameInput);
                    else
                        view.leave();
                }
            }
        }

        // The built-in logos; a click takes one and returns to the editing area. A panel too small for the grid (a
        // large interface scale) shrinks it to fit.
        GlassPanel {
            id: grid
            objectName: "rebrandingLogoGrid"
            anchors.fill: parent
            visible: false
            Grid {
                id: logoGrid
                anchors.centerIn: parent
                scale: Math.min(1, (grid.width - Theme.gap * 2) / implicitWidth, (grid.height - Theme.gap * 2) / implicitHeight)
                columns: 7
                spacing: Theme.gap
                Repeater {
                    model: page.logoKeys
                    delegate: KitButton {
                        id: logoButton
                        required property int index
                        required property string modelData
                        objectName: "rebrandingLogo" + index
                        width: 128
                        height: 128
                        onClicked: page.selectLogo(index)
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
                            visible: page.logoKey === logoButton.modelData
                        }
                    }
                }
            }
        }
    }
}
