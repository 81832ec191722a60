import QtQuick
import Brannoch.Kit
import Brannoch.Menu
import Brannoch.App

// The start-up scene: the game's emblem in its light, the game's name and its promise, slowly growing, with the
// status line and the spinner under it while the game signs in; it fades from and back to the ground's dark.
Item {
    id: scene
    objectName: "startupScene"

    StartupScreen {
        id: screen
    }

    function toneColour(tone) {
        switch (tone) {
        case 1:
            return Theme.bad
        case 2:
            return Theme.money
        case 3:
            return Theme.caution
        default:
            return Theme.textSecondary
        }
    }

    Item {
        objectName: "splash"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -72
        width: 960
        height: 600
        scale: screen.splashScale

        Image {
            anchors.centerIn: mark
            width: 720
            height: 720
            source: "qrc:/pictures/splash-glow.svg"
            sourceSize.width: 256
            sourceSize.height: 256
        }
        Image {
            id: mark
            objectName: "splashEmblem"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 288
            height: 288
            source: "qrc:/pictures/brannoch.svg"
            sourceSize.width: width
            sourceSize.height: height
        }
        KitText {
            id: title
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: mark.bottom
            anchors.topMargin: Theme.gap
            text: Texts.get("game_title")
            font.pixelSize: Theme.sizeTitle * 2.5
            font.weight: Font.Black
            font.letterSpacing: Theme.unit / 2
        }
        Rectangle {
            id: rule
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: title.bottom
            anchors.topMargin: Theme.unit
            width: Theme.control * 2
            height: Theme.unit / 2
            radius: height / 2
            color: Theme.accent
        }
        KitText {
            objectName: "splashTagline"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: rule.bottom
            anchors.topMargin: Theme.gap
            text: Texts.cap("splash_tagline")
            secondary: true
            font.pixelSize: Theme.sizeHeading
            font.letterSpacing: 1
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 220
        height: Theme.control
        spacing: Theme.unit * 2

        LoadingBar {
            objectName: "startupSpinner"
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            spin: screen.spinnerRotation
            opacity: screen.spinnerOpacity
            visible: screen.spinnerActive
        }
        // The status changes tone by fading its new colour in over the old one.
        KitText {
            objectName: "startupStatus"
            anchors.verticalCenter: parent.verticalCenter
            text: screen.status
            color: scene.toneColour(screen.fromTone)

            KitText {
                anchors.fill: parent
                text: parent.text
                color: scene.toneColour(screen.tone)
                opacity: screen.toneMix
            }
        }
    }

    Rectangle {
        objectName: "startupCover"
        anchors.fill: parent
        color: Theme.ground
        opacity: screen.black
        visible: opacity > 0
    }
}
