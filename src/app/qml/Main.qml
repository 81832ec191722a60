import QtQuick
import QtQuick.Window
import Brannoch.Kit
import Brannoch.App

// The game's one window: the moving ground, the current scene and the scene changer's overlay, drawn on the canvas
// of the interface scale.
Window {
    id: window
    width: 1600
    height: 900
    minimumWidth: 1280
    minimumHeight: 720
    visible: true
    title: Texts.get("game_title")
    color: Theme.ground

    Background {
        anchors.fill: parent
    }

    ScreenCanvas {
        id: canvas

        Loader {
            objectName: "sceneLoader"
            anchors.fill: parent
        }

        LoadingOverlay {
            anchors.fill: parent
        }
    }
}
