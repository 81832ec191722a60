import QtQuick
import Brannoch.Kit

// One layer on the editor's canvas: the area that takes its taps and drags and, while it is selected, its frame
// with five handles: width on the right edge, height on the bottom edge, both in proportion at the corner, the
// knob above that turns it, and the body that moves it. Movements reach the screen in logo units, y upwards.
Item {
    id: frame
    required property LogoEditorScreen screen
    required property Item canvas
    required property int index
    required property var entry
    readonly property real unit: canvas.width / 1000
    readonly property bool selected: frame.entry.selected ?? false

    x: canvas.width / 2 + (frame.entry.x ?? 0) * unit - width / 2
    y: canvas.height / 2 - (frame.entry.y ?? 0) * unit - height / 2
    width: Math.max(1, Math.abs((frame.entry.width ?? 0)) * unit)
    height: Math.max(1, Math.abs((frame.entry.height ?? 0)) * unit)
    rotation: -(frame.entry.rotation ?? 0)
    z: frame.selected ? 1 : 0

    // A press becomes a drag once the pointer has gone this far; otherwise its release is a tap.
    readonly property real dragThreshold: Theme.unit

    component Drag: MouseArea {
        id: drag
        property point last
        property point start
        property bool moving: false
        signal movedBy(real dx, real dy)
        signal tapped
        preventStealing: true
        hoverEnabled: true
        onPressed: mouse => {
                       drag.start = drag.mapToItem(frame.canvas, mouse.x, mouse.y);
                       drag.last = drag.start;
                       drag.moving = false;
                   }
        onPositionChanged: mouse => {
                               if (!drag.pressed)
                                   return;
                               const p = drag.mapToItem(frame.canvas, mouse.x, mouse.y);
                               if (!drag.moving) {
                                   if (Math.abs(p.x - drag.start.x) < frame.dragThreshold && Math.abs(p.y - drag.start.y) < frame.dragThreshold)
                                       return;
                                   drag.moving = true;
                                   frame.screen.beginDrag(frame.index);
                               }
                               drag.movedBy((p.x - drag.last.x) / frame.unit, -(p.y - drag.last.y) / frame.unit);
                               drag.last = p;
                           }
        onReleased: {
            if (drag.moving)
                frame.screen.endDrag(frame.index);
            else
                drag.tapped();
            drag.moving = false;
        }
        onCanceled: {
            if (drag.moving)
                frame.screen.endDrag(frame.index);
            drag.moving = false;
        }
    }

    Drag {
        objectName: "logoLayer_" + frame.index
        anchors.fill: parent
        // A thin layer can still be taken.
        anchors.margins: Math.min(0, (Math.min(frame.width, frame.height) - Theme.control) / 2)
        cursorShape: frame.selected ? Qt.SizeAllCursor : Qt.PointingHandCursor
        onTapped: frame.screen.tapLayer(frame.index)
        onMovedBy: (dx, dy) => frame.screen.moveBy(frame.index, dx, dy)
    }

    Item {
        id: handles
        anchors.fill: parent
        visible: opacity > 0
        opacity: frame.selected ? 1 : 0
        Behavior on opacity {
            NumberAnimation {
                duration: Theme.normal
                easing.type: Easing.InOutQuad
            }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -2
            color: "transparent"
            border.width: 2
            border.color: Theme.accent
            radius: 4
        }
        // The knob's stem.
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            width: 2
            height: Theme.control
            color: Theme.accent
        }
    }

    component Handle: Item {
        id: handle
        property int kind: 0
        property alias cursor: area.cursorShape
        signal movedBy(real dx, real dy)
        width: Theme.control
        height: Theme.control
        visible: handles.visible
        opacity: handles.opacity
        Rectangle {
            anchors.centerIn: parent
            width: area.containsMouse || area.pressed ? Theme.unit * 4 : Theme.unit * 3
            height: width
            radius: width / 2
            color: area.pressed ? Theme.accent : Theme.text
            border.width: 2
            border.color: Theme.accent
        }
        Drag {
            id: area
            objectName: handle.objectName + "Area"
            anchors.fill: parent
            onMovedBy: (dx, dy) => handle.movedBy(dx, dy)
        }
    }

    Handle {
        objectName: "logoHandleWidth"
        anchors.horizontalCenter: parent.right
        anchors.verticalCenter: parent.verticalCenter
        cursor: Qt.SizeHorCursor
        onMovedBy: (dx, dy) => frame.screen.resizeBy(frame.index, 0, dx, dy)
    }
    Handle {
        objectName: "logoHandleHeight"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.bottom
        cursor: Qt.SizeVerCursor
        onMovedBy: (dx, dy) => frame.screen.resizeBy(frame.index, 1, dx, dy)
    }
    Handle {
        objectName: "logoHandleSize"
        anchors.horizontalCenter: parent.right
        anchors.verticalCenter: parent.bottom
        cursor: Qt.SizeFDiagCursor
        onMovedBy: (dx, dy) => frame.screen.resizeBy(frame.index, 2, dx, dy)
    }
    Handle {
        objectName: "logoHandleRotation"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.top
        anchors.verticalCenterOffset: -Theme.control
        cursor: Qt.OpenHandCursor
        onMovedBy: (dx, dy) => frame.screen.rotateBy(frame.index, dx)
    }
    Handle {
        objectName: "logoHandlePosition"
        anchors.centerIn: parent
        cursor: Qt.SizeAllCursor
        onMovedBy: (dx, dy) => frame.screen.moveBy(frame.index, dx, dy)
    }
}
