import QtQuick
import Brannoch.Kit

// The canvas every scene is laid out on: 1920 x 1080 units at the reference scale, fitted into the window. A
// smaller interface scale enlarges the canvas, so everything is drawn smaller and more fits. It also puts the
// window into full screen or back, as the display setting says.
Item {
    id: canvas
    objectName: "canvas"
    readonly property real fit: Math.min(parent.width / ScreenScale.referenceWidth, parent.height / ScreenScale.referenceHeight)
    width: parent.width / fit
    height: parent.height / fit
    scale: fit
    transformOrigin: Item.TopLeft

    function applyDisplayMode() {
        if (!Window.window)
            return
        if (ScreenScale.fullScreen)
            Window.window.showFullScreen()
        else if (Window.window.visibility === Window.FullScreen)
            Window.window.showNormal()
    }

    Connections {
        target: ScreenScale
        function onFullScreenChanged() { canvas.applyDisplayMode() }
    }
    Component.onCompleted: applyDisplayMode()

    FpsText {
        z: 1000
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: Theme.unit * 2
    }
}
