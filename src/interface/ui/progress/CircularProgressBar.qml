import QtQuick
import QtQuick.Shapes
import Brannoch.Kit

// A ring that shows a fraction from 0 to 1, filled clockwise from the bottom, with a round cap at the end of its fill
// whose two colours turn with it. It jumps to a value with setValue or moves to it with valueTransition.
Item {
    id: ring

    // Outer radius and band thickness.
    property real progressBarRadius: Theme.control / 2
    property real progressBarWidth: Theme.unit
    property color fillColor: Theme.accent
    property color capStartColor: Theme.accent
    property color capEndColor: Qt.lighter(Theme.accent, 1.25)
    property color track: Theme.glassInner
    readonly property real value: motion.value
    readonly property bool moving: motion.moving
    readonly property real middleRadius: progressBarRadius - progressBarWidth / 2

    function setValue(v) {
        motion.setValue(v);
    }
    function valueTransition(v, time) {
        motion.valueTransition(v, time === undefined ? 0.25 : time, 0);
    }

    implicitWidth: progressBarRadius * 2
    implicitHeight: progressBarRadius * 2

    ProgressMotion {
        id: motion
        ring: true
        radius: ring.progressBarRadius
        band: ring.progressBarWidth
    }

    // Drawn smooth in a layer of its own, held only while the ring shows.
    Shape {
        id: arcs
        anchors.fill: parent
        layer.enabled: arcs.visible
        layer.samples: 4

        ShapePath {
            fillColor: "transparent"
            strokeColor: ring.track
            strokeWidth: ring.progressBarWidth
            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.middleRadius
                radiusY: ring.middleRadius
                startAngle: 0
                sweepAngle: 360
            }
        }
        ShapePath {
            fillColor: "transparent"
            strokeColor: ring.fillColor
            strokeWidth: ring.progressBarWidth
            capStyle: ShapePath.FlatCap
            // Qt measures angles clockwise from the right: the bottom is 90 degrees.
            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.middleRadius
                radiusY: ring.middleRadius
                startAngle: 90
                sweepAngle: motion.value * 360
            }
        }
    }
    Rectangle {
        objectName: ring.objectName + "Cap"
        width: ring.progressBarWidth
        height: width
        radius: width / 2
        x: ring.width / 2 + motion.capX - width / 2
        y: ring.height / 2 + motion.capY - height / 2
        rotation: motion.capAngle
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: ring.capStartColor
            }
            GradientStop {
                position: 1
                color: ring.capEndColor
            }
        }
    }
}
