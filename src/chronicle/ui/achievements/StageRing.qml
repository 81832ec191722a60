import QtQuick
import QtQuick.Shapes
import Brannoch.Kit

// The ring of a staged achievement around its icon: one segment per stage, the collected ones lit, and the
// current stage's segment filling with its progress. The arcs are drawn smooth in one layer, held only while the ring
// shows.
Item {
    id: ring
    property var segments: []
    property var overlay: ({})
    property real band: Theme.unit
    readonly property real middle: Math.min(width, height) / 2 - band / 2

    layer.enabled: ring.visible
    layer.samples: 4

    Repeater {
        model: ring.segments
        delegate: Shape {
            id: segment
            required property var modelData
            anchors.fill: parent
            ShapePath {
                fillColor: "transparent"
                strokeColor: segment.modelData.active ? Theme.accent : Theme.glassHover
                strokeWidth: ring.band
                capStyle: ShapePath.FlatCap
                // Qt measures angles clockwise from the right; the segments start at the top.
                PathAngleArc {
                    centerX: ring.width / 2
                    centerY: ring.height / 2
                    radiusX: ring.middle
                    radiusY: ring.middle
                    startAngle: segment.modelData.start - 90
                    sweepAngle: segment.modelData.sweep
                }
            }
        }
    }
    Shape {
        objectName: "stageRingOverlay"
        anchors.fill: parent
        visible: (ring.overlay.sweep ?? 0) > 0
        ShapePath {
            fillColor: "transparent"
            strokeColor: Theme.accent
            strokeWidth: ring.band
            capStyle: ShapePath.FlatCap
            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.middle
                radiusY: ring.middle
                startAngle: (ring.overlay.start ?? 0) - 90
                sweepAngle: ring.overlay.sweep ?? 0
            }
        }
    }
}
