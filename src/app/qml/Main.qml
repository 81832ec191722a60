import QtQuick
import QtQuick.Window
import Brannoch.Kit
import Brannoch.App

// The game's one window: the moving ground, the current scene and the scene changer's overlay, drawn on the
// 1920 x 1080 canvas.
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

    Item {
        id: canvas
        objectName: "canvas"
        readonly property real factor: Math.min(window.width / 1920, window.height / 1080)
        width: window.width / factor
        height: window.height / factor
        scale: factor
        transformOrigin: Item.TopLeft

        Loader {
            objectName: "sceneLoader"
            anchors.fill: parent
        }

        LoadingOverlay {
            anchors.fill: parent
        }
    }
}
