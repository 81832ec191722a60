import QtQuick
import QtQuick.Shapes
import Brannoch.Kit

// How far a hold to the main menu has come: a thin bar, or a ring around the centre of the screen.
Item {
    id: progress
    property real value: 0
    property bool round: false

    function valueTransition(target: real, time: real) {
        motion.stop();
        motion.to = Math.max(0, Math.min(1, target));
        motion.duration = Math.max(1, time * 1000);
        motion.start();
    }

    NumberAnimation {
        id: motion
        target: progress
        property: "value"
        easing.type: Easing.InOutQuad
    }

    Rectangle {
        visible: !progress.round
        anchors.fill: parent
        radius: height / 2
        color: Theme.glassInner
        Rectangle {
            width: Math.max(parent.height, parent.width * progress.value)
            height: parent.height
            radius: height / 2
            color: Theme.accent
            opacity: progress.value > 0 ? 1 : 0
        }
    }

    Shape {
        visible: progress.round
        anchors.fill: parent
        ShapePath {
            strokeColor: Theme.glassInner
            strokeWidth: Theme.unit
            fillColor: "transparent"
            PathAngleArc {
                centerX: progress.width / 2
                centerY: progress.height / 2
                radiusX: progress.width / 2 - Theme.unit
                radiusY: radiusX
                startAngle: 0
                sweepAngle: 360
            }
        }
        ShapePath {
            strokeColor: Theme.accent
            strokeWidth: Theme.unit
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: progress.width / 2
                centerY: progress.height / 2
                radiusX: progress.width / 2 - Theme.unit
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 360 * progress.value
            }
        }
    }
}
