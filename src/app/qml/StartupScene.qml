import QtQuick
import Brannoch.Kit
import Brannoch.Menu
import Brannoch.App

// The start-up scene: the studio's mark and the game's name, slowly growing, with the status line and the spinner
// under it while the game signs in; it fades from and back to the ground's dark.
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
        anchors.verticalCenterOffset: -80
        width: 720
        height: 440
        scale: screen.splashScale

        Image {
            id: mark
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            height: 260
            source: "qrc:/pictures/logo.svg"
            sourceSize.width: width
            sourceSize.height: height
        }
        KitText {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: mark.bottom
            text: Texts.get("game_title")
            font.pixelSize: Theme.sizeTitle * 2.5
            font.weight: Font.Black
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
        KitText {
            objectName: "startupStatus"
            anchors.verticalCenter: parent.verticalCenter
            text: screen.status
            readonly property color from: scene.toneColour(screen.fromTone)
            readonly property color to: scene.toneColour(screen.tone)
            color: Qt.rgba(from.r + (to.r - from.r) * screen.toneMix, from.g + (to.g - from.g) * screen.toneMix,
                           from.b + (to.b - from.b) * screen.toneMix, from.a + (to.a - from.a) * screen.toneMix)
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
