import QtQuick
import Brannoch.Kit

// The scene's colour dialog, above everything else: a hue wheel with its brightness, the colour being chosen, an
// opacity slider when the requester allows one, and revert and confirm. While open it takes all input; it can be
// dragged by its title.
Item {
    id: root
    objectName: "colourPicker"
    readonly property alias controller: picker

    ColorPickerController {
        id: picker
        onShowRequested: {
            dialog.x = (root.width - picker.dialogWidth) / 2;
            dialog.y = (root.height - dialog.height) / 2;
            Animations.scaleIn(dialog);
        }
        onHideRequested: Animations.scaleOut(dialog)
        onRefused: Feedback.error()
        onWheelColorChanged: wheel.color = picker.wheelColor
    }

    MouseArea {
        objectName: "colourPickerBlocker"
        anchors.fill: parent
        visible: picker.opened
        hoverEnabled: true
        onWheel: event => event.accepted = true
    }

    GlassPanel {
        id: dialog
        objectName: "colourPickerDialog"
        visible: false
        width: picker.dialogWidth
        height: 568
        elevation: 1
        transform: Translate {
            x: picker.shakeOffset
        }

        KitText {
            id: title
            x: 4 * Theme.unit
            y: 4 * Theme.unit
            width: parent.width - 8 * Theme.unit
            height: 48
            verticalAlignment: Text.AlignVCenter
            text: Texts.cap("colour_picker_title")
            font.pixelSize: Theme.sizeHeading
            font.weight: Font.DemiBold
            DragHandler {
                target: dialog
                cursorShape: Qt.SizeAllCursor
            }
        }

        HueWheel {
            id: wheel
            objectName: "colourWheel"
            x: 4 * Theme.unit
            y: 104
            width: 360
            height: 360
            onColorPicked: color => picker.OnWheelChanged(color)
        }

        ColourSlider {
            objectName: "colourBrightness"
            x: wheel.x
            y: 480
            width: wheel.width
            value: wheel.brightness
            from: "black"
            to: Qt.hsva(wheel.color.hsvHue < 0 ? 0 : wheel.color.hsvHue, wheel.color.hsvSaturation, 1, 1)
            onMoved: value => wheel.PickBrightness(value)
        }

        Item {
            id: preview
            objectName: "colourPreview"
            x: wheel.x + wheel.width + 4 * Theme.unit
            y: wheel.y
            width: 194
            height: 280
            // Two shades behind the colour, so that its opacity shows.
            Rectangle {
                anchors.fill: parent
                anchors.margins: 2
                radius: Theme.radiusInner
                color: Theme.text
            }
            Rectangle {
                x: 2
                y: 2
                width: parent.width / 2 - 2
                height: parent.height - 4
                radius: Theme.radiusInner
                color: Theme.ground
                Rectangle {
                    anchors.right: parent.right
                    width: Theme.radiusInner
                    height: parent.height
                    color: Theme.ground
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusInner
                color: picker.preview
                border.width: 1.5
                border.color: Theme.edgeTop
            }
        }

        KitButton {
            objectName: "colourRevert"
            x: preview.x
            y: 408
            width: preview.width
            icon: "undo"
            text: Texts.cap("colour_picker_revert")
            onClicked: picker.RevertColor()
        }
        KitButton {
            objectName: "colourConfirm"
            x: preview.x
            y: 480
            width: preview.width
            filled: true
            icon: "check"
            text: Texts.cap("confirm")
            onClicked: picker.ConfirmColor()
        }

        ColourSlider {
            objectName: "colourOpacity"
            visible: picker.allowAlpha
            vertical: true
            x: preview.x + preview.width + 2 * Theme.unit
            y: wheel.y
            width: parent.width - x - 3 * Theme.unit
            height: wheel.height
            value: picker.alphaValue / 100
            from: Qt.rgba(picker.preview.r, picker.preview.g, picker.preview.b, 0)
            to: Qt.rgba(picker.preview.r, picker.preview.g, picker.preview.b, 1)
            onMoved: value => picker.OnAlphaChanged(value * 100)
        }
        KitText {
            objectName: "colourOpacityText"
            visible: picker.allowAlpha
            x: preview.x + preview.width + Theme.unit
            y: 480
            width: parent.width - x - 2 * Theme.unit
            height: Theme.control
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: picker.alphaText
            font.pixelSize: Theme.sizeSmall
        }
    }
}
