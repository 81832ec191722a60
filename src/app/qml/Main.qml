import QtQuick
import QtQuick.Window
import Brannoch.Kit
import Brannoch.Menu

// The game's one window: the moving ground, and the current scene drawn on the canvas of the interface scale.
Window {
    id: window
    width: 1600
    height: 900
    minimumWidth: 1280
    minimumHeight: 720
    visible: true
    title: "Brannoch"
    color: Theme.ground

    Background {
        anchors.fill: parent
    }

    ScreenCanvas {
        id: canvas

        MainMenu {
            anchors.fill: parent
        }
    }
}
