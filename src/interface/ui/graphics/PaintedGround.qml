import QtQuick
import Brannoch.Kit

// The ground for renderers without shaders: each glow is painted once and only moves.
Rectangle {
    id: ground
    property bool moving: true
    /// The side in pixels that each glow is painted at.
    readonly property int glowResolution: 256
    color: Theme.ground

    Repeater {
        model: [
            { cx: 0.2, cy: 0.1, size: 0.9, colour: Theme.glowIndigo, period: 90000 },
            { cx: 0.7, cy: 0.05, size: 0.7, colour: Theme.glowViolet, period: 140000 },
            { cx: 0.9, cy: 0.95, size: 0.8, colour: Theme.glowTeal, period: 110000 }
        ]
        delegate: Item {
            id: glow
            required property var modelData
            property real phase
            NumberAnimation on phase {
                from: 0
                to: Math.PI * 2
                duration: modelData.period
                loops: Animation.Infinite
                running: ground.moving && ground.visible
            }
            x: ground.width * modelData.cx - width / 2 + Math.sin(phase) * ground.width * 0.06
            y: ground.height * modelData.cy - height / 2 + Math.cos(phase * 0.8) * ground.height * 0.06
            width: ground.width * modelData.size
            height: width
            opacity: 0.55
            // Painted small and stretched to the glow's size: a glow has no detail to lose, and a canvas keeps its
            // whole picture in memory, which at the glow's own size is megabytes for every ground. It is painted
            // only while the ground shows, so that the grounds of closed apps and panels hold no picture.
            Loader {
                anchors.centerIn: parent
                active: ground.visible
                sourceComponent: Canvas {
                    width: ground.glowResolution
                    height: ground.glowResolution
                    scale: glow.width / width
                    smooth: true
                    onPaint: {
                        var ctx = getContext("2d")
                        var g = ctx.createRadialGradient(width / 2, height / 2, 0, width / 2, height / 2, width / 2)
                        g.addColorStop(0, glow.modelData.colour)
                        g.addColorStop(1, "transparent")
                        ctx.fillStyle = g
                        ctx.fillRect(0, 0, width, height)
                    }
                }
            }
        }
    }
}
