import QtQuick
import Brannoch.Kit

// The moving ground behind every scene: deep blue under slow indigo, violet and teal glows. It also keeps the one
// blurred copy of itself that every glass panel shows through. Without shaders it falls back to painted glows.
// A ground that is hidden (a cover waiting for its transition) stands still and lends the glass nothing, so that it
// costs no frame.
Item {
    id: background
    objectName: "background"
    readonly property bool shaders: GraphicsInfo.shaderType === GraphicsInfo.RhiShader
    readonly property bool moving: motion.animated && background.visible

    BackgroundMotion {
        id: motion
    }

    BackgroundParallax {
        id: parallax
        window: background.Window.window
        running: background.moving && background.shaders
        shiftTarget: ground
    }

    // The pump that keeps frames coming while the ground moves; the glows drift too slowly for the eye to tell more
    // than `rate` pictures a second, so the ground is drawn anew at that rate, on the frame clock.
    FrameAnimation {
        running: pump.running
    }
    FramePump {
        id: pump
        running: background.moving && background.shaders
        rate: 30
        targets: [small]
    }

    ShaderEffect {
        id: ground
        anchors.fill: parent
        visible: false
        property real time: pump.time
        property real aspect: width / Math.max(1, height)
        // Moved by the parallax.
        property vector2d shift
        property color base: Theme.ground
        property color indigo: Theme.glowIndigo
        property color violet: Theme.glowViolet
        property color teal: Theme.glowTeal
        property color spark: Theme.glowSpark
        vertexShader: Qt.resolvedUrl("graphics/ground.vert.qsb")
        fragmentShader: Qt.resolvedUrl("graphics/ground.frag.qsb")
    }

    // The ground holds nothing sharp, so it is drawn at a third of the window's size and smoothly enlarged. While
    // it moves, it is drawn anew at the pump's rate; standing still, whenever it changes.
    ShaderEffectSource {
        id: small
        anchors.fill: parent
        visible: false
        live: !background.moving
        sourceItem: background.shaders ? ground : null
        smooth: true
        onWidthChanged: resize()
        onHeightChanged: resize()
        function resize() {
            textureSize = Qt.size(Math.max(1, Math.ceil(width / 3)), Math.max(1, Math.ceil(height / 3)))
            scheduleUpdate()
        }
    }
    // Nothing shows through the ground: it is drawn without blending over the window.
    ShaderEffect {
        anchors.fill: parent
        visible: background.shaders
        blending: false
        property var source: small
    }

    Loader {
        anchors.fill: parent
        active: !background.shaders
        sourceComponent: PaintedGround {
            moving: background.moving
        }
    }

    GlassBackdrop {
        anchors.fill: parent
        active: background.shaders && background.visible
        source: ground
        sourceRate: pump.rate
        moving: background.moving
    }
}
