import QtQuick
import Brannoch.Kit

// A straight bar that shows a fraction from 0 to 1: stage progress, budgets, the home button's hold. It jumps to a
// value with setValue or moves to it with valueTransition (an in-out ease, optionally after a delay).
//   SlicedFill: the fill is drawn whole and shown up to the fraction.
//   ScalableStaticSize: the fill stretches with the fraction and is never shorter than it is thick.
//   ScalableStaticSizeUnbound: the fill stretches without that minimum.
Item {
    id: bar

    enum Type {
        SlicedFill,
        ScalableStaticSize,
        ScalableStaticSizeUnbound
    }

    property int type: CustomProgressBar.ScalableStaticSize
    property int orientation: Qt.Horizontal
    // The fill's colour, which screens recolour.
    property color graphic: Theme.accent
    property color track: Theme.glassInner
    readonly property real value: motion.value
    readonly property bool moving: motion.moving
    readonly property bool horizontal: orientation === Qt.Horizontal
    // The type as flags, read once: a binding that names an enum of a type looks the type up each time it runs, and
    // the fill's bindings run at every frame of a move.
    readonly property bool sliced: type === CustomProgressBar.SlicedFill
    readonly property bool unbound: type === CustomProgressBar.ScalableStaticSizeUnbound

    function setValue(v) {
        motion.setValue(v);
    }
    function valueTransition(v, time, delay) {
        motion.valueTransition(v, time === undefined ? 0.25 : time, delay === undefined ? 0 : delay);
    }
    function endAnim() {
        motion.endAnim();
    }

    implicitWidth: horizontal ? 400 : Theme.unit * 2
    implicitHeight: horizontal ? Theme.unit * 2 : 400

    ProgressMotion {
        id: motion
        trackLength: bar.horizontal ? bar.width : bar.height
        thickness: bar.horizontal ? bar.height : bar.width
        keepThickness: !bar.sliced && !bar.unbound
    }

    Rectangle {
        anchors.fill: parent
        radius: Math.min(width, height) / 2
        color: bar.track
    }
    // The part of the track the fill covers.
    Item {
        id: covered
        objectName: bar.objectName + "Fill"
        readonly property real length: bar.sliced ? motion.value * motion.trackLength : motion.fillLength
        x: 0
        y: bar.horizontal ? 0 : bar.height - height
        width: bar.horizontal ? length : bar.width
        height: bar.horizontal ? bar.height : length
        clip: bar.sliced
        visible: !bar.unbound || length > 0

        Rectangle {
            x: 0
            y: bar.horizontal ? 0 : covered.height - height
            width: bar.sliced && bar.horizontal ? bar.width : covered.width
            height: bar.sliced && !bar.horizontal ? bar.height : covered.height
            radius: Math.min(bar.width, bar.height) / 2
            color: bar.graphic
        }
    }
}
