import QtQuick
import Brannoch.Kit
import Brannoch.Debug
import Brannoch.Time

// The clock on the HUD: the game date with pause, normal and fast beside it. The space key toggles between pause
// and fast. For the developers it also holds the opener of their time tools.
GlassPanel {
    id: pill
    objectName: "timeControls"
    readonly property color activeButtonColor: Theme.text
    readonly property color inactiveButtonColor: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 50 / 255)

    visible: clock.available
    implicitWidth: row.implicitWidth + 2 * Theme.gap
    implicitHeight: Theme.control + 3 * Theme.unit

    ClockScreen {
        id: clock
    }
    DevelopmentToolsScreen {
        id: tools
    }
    KeyboardKey {
        key: KeyboardKey.Space
        onPressed: clock.pressSpace()
    }

    // A round icon button whose pictogram is bright while its speed is chosen.
    component ClockButton: Item {
        id: button
        property string icon
        property string tooltip
        property bool active
        property color iconColor: Theme.text
        // The last button's tooltip ends at its right edge, so that it stays on the canvas.
        property bool tipEndsHere: false
        signal clicked

        implicitWidth: Theme.control
        implicitHeight: Theme.control
        opacity: enabled ? 1 : 0.45
        Accessible.name: tooltip

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: area.pressed ? Theme.glassPressed : area.containsMouse ? Theme.glassHover : "transparent"
        }
        Icon {
            anchors.centerIn: parent
            name: button.icon
            color: button.iconColor
            font.pixelSize: Theme.sizeHeading + 4
            scale: area.pressed ? 0.9 : 1
            Behavior on color {
                ColorAnimation {
                    duration: Theme.normal
                }
            }
            Behavior on scale {
                NumberAnimation {
                    duration: Theme.fast
                }
            }
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                Feedback.click();
                button.clicked();
            }
        }
        // What the pictogram does, under it while the pointer rests on it.
        TooltipBubble {
            id: bubble
            objectName: button.objectName + "Tooltip"
            endsAtRight: button.tipEndsHere
        }
        Tooltip {
            panel: bubble
            text: button.tooltip
            hovered: area.containsMouse
            pressed: area.pressed
        }
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.unit

        Icon {
            name: "calendar_today"
            color: Theme.textSecondary
            font.pixelSize: Theme.sizeBody + 4
            anchors.verticalCenter: parent.verticalCenter
        }
        KitText {
            objectName: "clockDate"
            text: clock.dateText
            width: Math.max(implicitWidth, 170)
            leftPadding: Theme.unit
            font.pixelSize: Theme.sizeHeading
            font.weight: Font.DemiBold
            anchors.verticalCenter: parent.verticalCenter
            Accessible.name: Texts.cap("time_date")
        }
        Repeater {
            model: [
                { "icon": "pause", "tooltip": "time_pause", "name": "speedPause" },
                { "icon": "play_arrow", "tooltip": "time_normal", "name": "speedNormal" },
                { "icon": "fast_forward", "tooltip": "time_fast", "name": "speedFast" }
            ]
            ClockButton {
                required property var modelData
                required property int index
                objectName: modelData.name
                icon: modelData.icon
                tooltip: Texts.cap(modelData.tooltip)
                active: clock.speed === index
                iconColor: active ? pill.activeButtonColor : pill.inactiveButtonColor
                anchors.verticalCenter: parent.verticalCenter
                onClicked: clock.clickTimeButton(index)
            }
        }
        ClockButton {
            objectName: "devToolsOpener"
            visible: DebugFeatures.enabled && tools.available
            icon: "tune"
            tooltip: Texts.cap("dev_tools")
            tipEndsHere: true
            iconColor: Theme.caution
            anchors.verticalCenter: parent.verticalCenter
            onClicked: tools.openPanel()
        }
    }
}
