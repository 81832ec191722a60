import QtQuick
import Brannoch.Kit

// The logo's background: its picture and its colouring, with a close button that returns to the hint.
Column {
    id: panel
    required property LogoEditorScreen screen
    /// The panel that shares its place.
    required property Item other
    spacing: Theme.unit * 2
    visible: opacity > 0
    opacity: panel.screen.backgroundShown ? 1 : 0
    // Coming in while the other panel goes, it waits until that one has gone.
    Behavior on opacity {
        SequentialAnimation {
            PauseAnimation {
                duration: panel.screen.backgroundShown && panel.other.visible ? Theme.normal : 0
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
            width: panel.width - Theme.gap - closeBackground.width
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
            onClicked: panel.screen.closeBackground()
            KeyboardListener {
                eventType: KeyboardListener.Cancel
            }
        }
    }
    Row {
        spacing: Theme.gap
        LogoCaption {
            text: Texts.cap("logo_picture")
        }
        KitButton {
            objectName: "logoBackgroundPicture"
            icon: "image"
            text: Texts.cap("logo_background_choose")
            onClicked: panel.screen.openPicker("background")
        }
        KitButton {
            objectName: "logoBackgroundClear"
            icon: "hide_image"
            tooltip: Texts.cap("logo_background_clear")
            enabled: panel.screen.backgroundSprite !== ""
            onClicked: panel.screen.clearBackgroundSprite()
        }
    }
    LogoColourControls {
        objectName: "logoBackgroundColours"
        colours: panel.screen.backgroundColours
        onChose: choice => panel.screen.changeBackgroundColouring(choice)
        onSinglePicked: c => panel.screen.setBackgroundSingleColour(c)
        onGradientPicked: (entry, c) => panel.screen.setBackgroundGradientColour(entry, c)
        onAnglePicked: value => panel.screen.setBackgroundGradientAngle(value)
        onCornerPicked: (entry, c) => panel.screen.setBackgroundCornerColour(entry, c)
    }
}
