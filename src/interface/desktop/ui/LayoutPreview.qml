import QtQuick
import Brannoch.Kit

// A small picture of a launcher layout: a ring of dots around a tap, or a row of tiles at the foot.
Rectangle {
    id: preview
    property bool bar: false

    radius: Theme.radiusInner
    color: Theme.ground
    border.color: Theme.edgeBottom
    border.width: 1
    clip: true

    Repeater {
        model: preview.bar ? 0 : 8
        delegate: Rectangle {
            required property int index
            readonly property real angle: index / 8 * 2 * Math.PI
            width: Theme.gap
            height: width
            radius: Theme.unit
            color: Theme.glassHover
            x: preview.width / 2 + Math.sin(angle) * 56 - width / 2
            y: preview.height / 2 - Math.cos(angle) * 56 - height / 2
        }
    }
    Rectangle {
        visible: !preview.bar
        anchors.centerIn: parent
        width: Theme.unit * 2
        height: width
        radius: width / 2
        color: Theme.accent
    }
    Rectangle {
        visible: preview.bar
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.unit * 2
        width: tiles.width + Theme.unit * 2
        height: Theme.gap + Theme.unit * 2
        radius: Theme.unit * 1.5
        color: Theme.glassInner
        Row {
            id: tiles
            anchors.centerIn: parent
            spacing: Theme.unit
            Repeater {
                model: 8
                delegate: Rectangle {
                    width: Theme.gap
                    height: width
                    radius: Theme.unit
                    color: Theme.glassHover
                }
            }
        }
    }
}
