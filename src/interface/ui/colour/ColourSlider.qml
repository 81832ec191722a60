import QtQuick
import Brannoch.Kit

// A slider of the colour dialog along a colour track: its value runs from 0 to 1, horizontally from the left or
// vertically from the bottom.
Item {
    id: slider
    property real value
    property bool vertical: false
    property color from: "black"
    property color to: "white"
    signal moved(real value)

    implicitWidth: vertical ? Theme.control : 360
    implicitHeight: vertical ? 360 : Theme.control
    opacity: enabled ? 1 : 0.45

    readonly property real length: (vertical ? height : width) - knob.width

    SliderFeedback {
        id: ticks
    }

    Rectangle {
        id: track
        anchors.centerIn: parent
        width: slider.vertical ? 24 : slider.length + 24
        height: slider.vertical ? slider.length + 24 : 24
        radius: 12
        border.width: 1.5
        border.color: Theme.edgeTop
        gradient: Gradient {
            orientation: slider.vertical ? Gradient.Vertical : Gradient.Horizontal
            GradientStop {
                position: 0
                color: slider.vertical ? slider.to : slider.from
            }
            GradientStop {
                position: 1
                color: slider.vertical ? slider.from : slider.to
            }
        }
    }
    Rectangle {
        id: knob
        width: 40
        height: 40
        radius: height / 2
        x: slider.vertical ? (slider.width - width) / 2 : slider.value * slider.length
        y: slider.vertical ? (1 - slider.value) * slider.length : (slider.height - height) / 2
        color: drag.pressed ? Theme.accent : Theme.text
        border.width: 2
        border.color: Theme.ground
        scale: drag.pressed || drag.containsMouse ? 1.12 : 1
        Behavior on scale {
            NumberAnimation {
                duration: Theme.fast
            }
        }
    }
    MouseArea {
        id: drag
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        preventStealing: true
        function pick(mouse) {
            const along = slider.vertical ? 1 - (mouse.y - knob.height / 2) / slider.length : (mouse.x - knob.width / 2) / slider.length
            const value = Math.max(0, Math.min(1, along))
            if (value !== slider.value)
                ticks.changed()
            slider.moved(value)
        }
        onPressed: mouse => pick(mouse)
        onPositionChanged: mouse => {
            if (pressed)
                pick(mouse)
        }
    }
}
