import QtQuick
import Brannoch.Kit
import Brannoch.Menu

// The main menu scene: the game's title, the menu's buttons and the version.
Item {
    id: menu
    objectName: "mainMenu"

    MainMenuScreen {
        id: screen
    }

    KitText {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 220
        text: "Brannoch"
        font.pixelSize: 120
        font.weight: Font.Black
    }

    GlassPanel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 440
        width: 520
        height: buttons.implicitHeight + 2 * Theme.gap
        Column {
            id: buttons
            anchors.centerIn: parent
            spacing: Theme.unit * 2
            KitButton {
                objectName: "quitButton"
                width: 440
                icon: "logout"
                text: Texts.cap("quit")
                onClicked: screen.quit()
            }
        }
    }

    KitText {
        objectName: "versionLabel"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        secondary: true
        font.pixelSize: Theme.sizeSmall
        text: screen.version
    }
}
