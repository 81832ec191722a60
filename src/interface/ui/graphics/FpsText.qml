import QtQuick
import Brannoch.Kit

// The optional frame counter, refreshed five times a second while it shows.
KitText {
    objectName: "fpsText"
    visible: GraphicsLook.showFps
    secondary: true
    font.pixelSize: Theme.sizeSmall
    text: Texts.format("frames_per_second", [GraphicsLook.fps])
}
