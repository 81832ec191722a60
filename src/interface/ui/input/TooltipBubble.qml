import QtQuick
import Brannoch.Kit

// The small panel of a tooltip: a dark pill with one line. Its tooltips show and hide it; by default it hangs
// centred under its element, ends at the element's right edge with `endsAtRight` or starts at its left edge with
// `startsAtLeft`; with `above` it stands over the element, clear of the rows that follow.
Rectangle {
    id: bubble
    property string text
    property bool endsAtRight: false
    property bool startsAtLeft: false
    property bool above: false

    z: 100
    y: parent ? (above ? -height - Theme.unit : parent.height + Theme.unit * 2) : 0
    x: parent ? (endsAtRight ? parent.width - width : startsAtLeft ? 0 : (parent.width - width) / 2) : 0
    width: label.implicitWidth + Theme.gap
    height: label.implicitHeight + Theme.unit * 1.5
    radius: height / 2
    color: Theme.ground
    border.width: 1.5
    border.color: Theme.edgeTop

    KitText {
        id: label
        anchors.centerIn: parent
        text: bubble.text
        font.pixelSize: Theme.sizeSmall
        elide: Text.ElideNone
    }
}
