import QtQuick
import Brannoch.Kit

// One app's button in the launcher: a glass tile with the app's pictogram in its colour, and the lock that covers
// it while the app cannot be opened. Its name shows under the pointer.
Item {
    id: tile
    property string prefix
    property int slot
    property string icon
    property color tint: Theme.text
    property string title
    /// False while a menu stands over the button, where its name would be drawn across the menu.
    property bool nameShown: true
    signal activated
    signal lockActivated

    width: Theme.control
    height: Theme.control

    Rectangle {
        id: face
        anchors.fill: parent
        radius: Theme.radiusInner
        color: mouse.pressed ? Theme.glassPressed : mouse.containsMouse ? Theme.glassHover : Theme.glassInner
        border.color: Theme.edgeBottom
        border.width: 1
        scale: mouse.pressed ? 0.94 : mouse.containsMouse ? 1.06 : 1
        opacity: tile.enabled ? 1 : 0.45

        Behavior on scale {
            NumberAnimation {
                duration: Theme.fast
                easing.type: Easing.OutCubic
            }
        }
        Icon {
            anchors.centerIn: parent
            name: tile.icon
            color: tile.tint
            font.pixelSize: Theme.sizeTitle
        }
    }
    // The glow that asks for this button while the game leads the player to it; the launcher shows it.
    Rectangle {
        id: highlight
        objectName: tile.prefix + "Highlight" + tile.slot
        visible: false
        anchors.fill: parent
        anchors.margins: -Theme.unit
        radius: Theme.radiusInner + Theme.unit
        color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.22)
        border.width: 4
        border.color: Theme.accent
        SequentialAnimation on opacity {
            running: highlight.visible
            loops: Animation.Infinite
            NumberAnimation {
                from: 1
                to: 0.35
                duration: 700
                easing.type: Easing.InOutQuad
            }
            NumberAnimation {
                from: 0.35
                to: 1
                duration: 700
                easing.type: Easing.InOutQuad
            }
        }
    }
    MouseArea {
        id: mouse
        objectName: tile.prefix + "Tap" + tile.slot
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: tile.activated()
    }

    Item {
        id: lock
        objectName: tile.prefix + "Lock" + tile.slot
        anchors.fill: parent
        scale: 0

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusInner
            color: Theme.ground
            opacity: 0.88
        }
        Icon {
            objectName: tile.prefix + "LockIcon" + tile.slot
            width: lock.width
            height: lock.height
            name: "lock"
            font.pixelSize: Theme.sizeHeading
        }
        MouseArea {
            anchors.fill: parent
            enabled: lock.scale > 0.5
            cursorShape: Qt.PointingHandCursor
            onClicked: tile.lockActivated()
        }
    }

    TooltipBubble {
        id: bubble
        objectName: tile.prefix + "Tooltip" + tile.slot
        above: true
    }
    Tooltip {
        panel: bubble
        text: tile.title
        enabled: tile.title !== "" && tile.visible && tile.nameShown
        hovered: mouse.containsMouse
        pressed: mouse.pressed
    }
}
