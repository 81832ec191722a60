import QtQuick
import Brannoch.Kit

// The mouse area of a kit control: it fills the control and, where the smallest interface scale in a small window
// draws the control below the kit's minimum hit size, reaches past its edges until the target is that large.
MouseArea {
    readonly property real pixelsPerUnit: Math.min(Window.width / ScreenScale.referenceWidth, Window.height / ScreenScale.referenceHeight)
    readonly property real reachX: pixelsPerUnit > 0 && parent ? Math.max(0, (Theme.minimumHit / pixelsPerUnit - parent.width) / 2) : 0
    readonly property real reachY: pixelsPerUnit > 0 && parent ? Math.max(0, (Theme.minimumHit / pixelsPerUnit - parent.height) / 2) : 0

    anchors.fill: parent
    anchors.leftMargin: -reachX
    anchors.rightMargin: -reachX
    anchors.topMargin: -reachY
    anchors.bottomMargin: -reachY
}
