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
    property real time: 0
    property real clock: 0

    BackgroundMotion {
        id: motion
    }

    BackgroundParallax {
        id: parallax
        window: background.Window.window
        running: background.moving && background.shaders
    }

    // The pump that keeps frames coming while the ground moves; the time itself is the frame clock's. The glows
    // drift too slowly for the eye to tell more than `drawRate` pictures a second.
    FrameAnimation {
        readonly property int drawRate: 30
        property real drawnAt: 0
        running: background.moving && background.shaders
        onRunningChanged: background.clock = GraphicsLook.now()
        onTriggered: {
            const now = GraphicsLook.now()
            background.time += now - background.clock
            background.clock = now
            // A little slack, so that a frame a touch early does not wait for the next.
            if (now - drawnAt >= 0.9 / drawRate) {
                drawnAt = now
                small.scheduleUpdate()
            }
        }
    }

    ShaderEffect {
        id: ground
        anchors.fill: parent
        visible: false
        property real time: background.time
        property real aspect: width / Math.max(1, height)
        property vector2d shift: Qt.vector2d(parallax.offsetX / Math.max(1, width), parallax.offsetY / Math.max(1, height))
        property color base: Theme.ground
        property color indigo: Theme.glowIndigo
        property color violet: Theme.glowViolet
        property color teal: Theme.glowTeal
        property color spark: Theme.glowSpark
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
        moving: background.moving
    }
}
