import QtQuick
import Brannoch.Kit

// A compact slider from 0 to 1: dragging sideways moves it by how far the pointer went, not to where it is, so a
// small control can still be set finely; over it the mouse wheel moves it too, and a hint says so.
Item {
    id: slider
    property alias value: state.value
    property alias playSound: state.playSound
    signal moved(real value)

    implicitWidth: Theme.control * 5
    implicitHeight: Theme.control
    opacity: enabled ? 1 : 0.45

    SmallSliderControl {
        id: state
        scrollTip: hint
        onMoved: value => slider.moved(value)
    }
    Rectangle {
        id: track
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: Theme.unit * 2
        radius: height / 2
        color: area.containsMouse || state.dragging ? Theme.glassHover : Theme.glass
        border.width: 1
        border.color: Theme.edgeBottom
        Rectangle {
            objectName: slider.objectName + "Fill"
            width: Math.max(height, parent.width * state.visual)
            height: parent.height
            radius: height / 2
            color: Theme.accent
        }
        Rectangle {
            width: Theme.unit * 4
            height: width
            radius: width / 2
            anchors.verticalCenter: parent.verticalCenter
            x: (parent.width - width) * state.visual
            color: state.dragging ? Theme.accent : Theme.text
            border.width: 1.5
            border.color: Theme.edgeTop
        }
    }
    TooltipBubble {
        id: hint
        above: true
        text: Texts.cap("input_scroll_hint")
    }
    HitArea {
        id: area
        hoverEnabled: true
        preventStealing: true
        cursorShape: Qt.SizeHorCursor
        onPressed: mouse => state.press(area.mapToItem(null, mouse.x, mouse.y))
        onPositionChanged: mouse => state.drag(area.mapToItem(null, mouse.x, mouse.y))
        onReleased: state.release()
        onCanceled: state.release()
        onEntered: state.enter()
        onExited: state.exit()
        onWheel: wheel => state.wheel(wheel.angleDelta.y)
    }
}
