import QtQuick
import Brannoch.Kit
import Brannoch.Studio

// One of a card's point counters: the figure the office's bubbles fly into, with its name under it. A contract's
// counters also fill a thin bar as the points still wanted count down.
Rectangle {
    id: tile

    property alias counter: pool.counter
    property alias icon: pool.icon
    property alias tint: pool.tint
    property string label
    property bool withBar: false
    property real fill: 0
    readonly property alias value: pool.value

    implicitHeight: Theme.control * 1.75 + (withBar ? Theme.unit * 2 : 0)
    radius: Theme.radiusInner
    color: Theme.glassInner
    border.color: Theme.edgeBottom
    border.width: 1

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: tile.withBar ? -Theme.unit : 0
        width: parent.width - 2 * Theme.unit
        spacing: Theme.unit / 2

        BubbleCounter {
            id: pool
            objectName: tile.objectName + "Counter"
            anchors.horizontalCenter: parent.horizontalCenter
        }
        KitText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            secondary: true
            font.pixelSize: Theme.sizeSmall
            text: tile.label
        }
    }

    Rectangle {
        visible: tile.withBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.unit * 1.5
        height: Theme.unit / 2
        radius: height / 2
        color: Theme.glassInner

        Rectangle {
            width: parent.width * tile.fill
            height: parent.height
            radius: parent.radius
            color: tile.tint
            Behavior on width {
                NumberAnimation {
                    duration: 200
                    easing.type: Easing.OutQuad
                }
            }
        }
    }
}
