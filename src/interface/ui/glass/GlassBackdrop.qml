import QtQuick
import Brannoch.Kit

// The blurred ground that every glass panel samples: the ground drawn small, then blurred across and down. It is
// refreshed at most `GraphicsLook.blurUpdateRate` times a second, and only while the ground moves or changes; never
// more often than its source changes, as more draws would show the same picture.
Item {
    id: backdrop
    property Item source
    property bool active: true
    property bool moving: true
    /// How many times a second the source changes while it moves; 0 when it may change at every frame.
    property int sourceRate: 0
    /// How often the blur was redrawn (the frame figures read it).
    readonly property int refreshes: pump.draws

    readonly property int divisor: Math.pow(2, GraphicsLook.downsample + 2)
    readonly property int smallWidth: Math.max(1, Math.ceil(width / divisor))
    readonly property int smallHeight: Math.max(1, Math.ceil(height / divisor))
    readonly property url blurShader: Qt.resolvedUrl(GraphicsLook.balancedBlur ? "blur9.frag.qsb" : "blur5.frag.qsb")

    function resize() {
        // The ground is drawn straight at the small size, so the blur costs little whatever the window.
        shrunk.textureSize = Qt.size(smallWidth, smallHeight)
        refresh()
    }
    function refresh() {
        pump.draw()
    }

    onSmallWidthChanged: resize()
    onSmallHeightChanged: resize()
    onBlurShaderChanged: refresh()
    onActiveChanged: {
        if (active) {
            GraphicsLook.claimBackdrop(blurred)
            refresh()
        } else {
            GraphicsLook.releaseBackdrop(blurred)
        }
    }
    Component.onCompleted: {
        if (active)
            GraphicsLook.claimBackdrop(blurred)
        resize()
    }
    Component.onDestruction: GraphicsLook.releaseBackdrop(blurred)

    // Redrawn at the frame clock's pace while the ground moves, with no script at every frame.
    FrameAnimation {
        running: pump.running
    }
    FramePump {
        id: pump
        running: backdrop.active && backdrop.moving
        rate: backdrop.sourceRate > 0 ? Math.min(GraphicsLook.blurUpdateRate, backdrop.sourceRate)
                                      : GraphicsLook.blurUpdateRate
        targets: [shrunk, across, blurred]
    }

    ShaderEffectSource {
        id: shrunk
        width: backdrop.smallWidth
        height: backdrop.smallHeight
        visible: false
        live: false
        sourceItem: backdrop.active ? backdrop.source : null
    }
    ShaderEffect {
        id: acrossPass
        width: backdrop.smallWidth
        height: backdrop.smallHeight
        visible: false
        property var source: shrunk
        property vector2d step: Qt.vector2d(1 / backdrop.smallWidth, 0)
        fragmentShader: backdrop.blurShader
    }
    ShaderEffectSource {
        id: across
        width: backdrop.smallWidth
        height: backdrop.smallHeight
        visible: false
        live: false
        sourceItem: backdrop.active ? acrossPass : null
    }
    ShaderEffect {
        id: downPass
        width: backdrop.smallWidth
        height: backdrop.smallHeight
        visible: false
        property var source: across
        property vector2d step: Qt.vector2d(0, 1 / backdrop.smallHeight)
        fragmentShader: backdrop.blurShader
    }
    ShaderEffectSource {
        id: blurred
        objectName: "glassBackdrop"
        width: backdrop.smallWidth
        height: backdrop.smallHeight
        visible: false
        live: false
        smooth: true
        sourceItem: backdrop.active ? downPass : null
    }
}
