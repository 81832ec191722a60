import QtQuick
import Brannoch.Kit

// Frosted glass: white at 8 % over the blurred ground, with a hairline edge that is brighter on top. Its rim bends
// the ground behind it and can glint, as the graphics settings say. Without shaders it is plain translucent glass.
Item {
    id: panel
    property real radius: Theme.radius
    property color tint: Theme.glass
    /// How much whiter than `tint` the body is drawn (a pressed glass button brightens); shaders only.
    property real tintScale: 1
    property real brightness: 0
    property real vibrancy: 0.2
    property real elevation: 0
    readonly property bool glass: GraphicsLook.backdrop !== null && GraphicsInfo.shaderType === GraphicsInfo.RhiShader

    Loader {
        anchors.fill: parent
        active: panel.glass
        sourceComponent: ShaderEffect {
            property var source: GraphicsLook.backdrop
            property size size: Qt.size(width, height)
            property size viewport: Qt.size(Math.max(1, Window.width), Math.max(1, Window.height))
            property real radius: panel.radius
            property real tint: panel.tint.a * panel.tintScale
            property real brightness: panel.brightness
            property real vibrancy: panel.vibrancy
            property real refraction: GraphicsLook.refraction
            property real glint: GraphicsLook.edgeGlint ? 1 : 0
            property real elevation: panel.elevation
            property color edgeTop: Theme.edgeTop
            property color edgeBottom: Theme.edgeBottom
            vertexShader: Qt.resolvedUrl("glass/glass.vert.qsb")
            fragmentShader: Qt.resolvedUrl("glass/glass.frag.qsb")
        }
    }

    Loader {
        anchors.fill: parent
        active: !panel.glass
        sourceComponent: Item {
            Rectangle {
                anchors.fill: parent
                radius: panel.radius
                color: panel.tint
                border.width: 1.5
                border.color: Theme.edgeBottom
            }
            Item {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                // The bright edge runs along the top and round its corners, and stops where the sides go straight.
                height: panel.radius
                clip: true
                Rectangle {
                    width: panel.width
                    height: panel.height
                    radius: panel.radius
                    color: "transparent"
                    border.width: 1.5
                    border.color: Theme.edgeTop
                }
            }
        }
    }
}
