import QtQuick
import Brannoch.Kit

// A button of the kit: glass, or filled with the accent for the one main action of a page. Hover, pressed and
// disabled each have their own look; its face grows a little under the pointer and gives a little at each click,
// which also sounds. A button with a `tooltip` says what it does while the pointer rests on it.
Item {
    id: button
    property string text
    property string icon
    property bool filled: false
    property string tooltip
    property bool tooltipEndsAtRight: false
    property bool tooltipStartsAtLeft: false
    readonly property bool hovered: mouse.containsMouse
    readonly property bool down: mouse.pressed
    signal clicked

    // Puts its tooltip away until the pointer comes back, for a click that opens what the tooltip would say.
    function hideTooltip() {
        tip.hideTooltip();
    }

    // A click from the pointer or a shortcut: the reaction, the sound and the action.
    function click() {
        animator.click();
        Feedback.click();
        button.clicked();
    }

    implicitWidth: Math.max(Theme.control, row.implicitWidth + 2 * Theme.gap)
    implicitHeight: Theme.control
    // Disabled, a button keeps its label readable in the secondary colour on a flat face; the main action keeps only
    // a hint of the accent and its outline, so that it plainly waits for something.
    readonly property color labelColour: !enabled ? Theme.textSecondary : filled ? Theme.accentText : Theme.text

    onVisibleChanged: if (!visible)
                          animator.deactivate()
    onEnabledChanged: if (!enabled)
                          animator.deactivate()

    ButtonAnimator {
        id: animator
        target: face
    }

    Item {
        id: face
        objectName: "buttonFace"
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: !button.enabled ? (button.filled ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.14) : Theme.glassInner)
                   : button.filled ? (mouse.pressed ? Qt.darker(Theme.accent, 1.15) : mouse.containsMouse ? Qt.lighter(Theme.accent, 1.06) : Theme.accent)
                   : (mouse.pressed ? Theme.glassPressed : mouse.containsMouse ? Theme.glassHover : Theme.glass)
            border.width: button.filled && button.enabled ? 0 : 1.5
            border.color: button.filled ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.4) : Theme.edgeBottom
        }
        Row {
            id: row
            anchors.centerIn: parent
            spacing: Theme.unit * 1.5
            Icon {
                visible: button.icon !== ""
                name: button.icon
                color: button.labelColour
                font.pixelSize: 30
                anchors.verticalCenter: parent.verticalCenter
            }
            KitText {
                visible: button.text !== ""
                text: button.text
                color: button.labelColour
                font.weight: Font.DemiBold
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    HitArea {
        id: mouse
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: animator.enter()
        onExited: animator.exit()
        onClicked: button.click()
    }
    TooltipBubble {
        id: bubble
        objectName: button.objectName + "Tooltip"
        endsAtRight: button.tooltipEndsAtRight
        startsAtLeft: button.tooltipStartsAtLeft
    }
    Tooltip {
        id: tip
        panel: bubble
        text: button.tooltip
        enabled: button.tooltip !== "" && button.enabled && button.visible
        hovered: mouse.containsMouse
        pressed: mouse.pressed
    }
}
