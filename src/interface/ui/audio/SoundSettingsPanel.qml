import QtQuick
import Brannoch.Kit

// The sound part of the settings page: music and sound effects on or off, each with its volume while it is on, and,
// on phones, vibration. Every change is saved, heard and felt at once.
GlassPanel {
    id: panel
    objectName: "soundSettingsPanel"
    implicitWidth: 760
    implicitHeight: content.implicitHeight + 4 * Theme.gap

    component SettingRow: Item {
        id: row
        property alias label: caption.text
        default property alias control: slot.data
        width: parent ? parent.width : 0
        height: Theme.control + 2 * Theme.unit
        KitText {
            id: caption
            anchors.left: parent.left
            anchors.right: slot.left
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
        }
        Item {
            id: slot
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: childrenRect.width
            height: Theme.control
        }
    }

    // A slider in whole steps, dragged or clicked anywhere along its track.
    component StepSlider: Item {
        id: slider
        property int value
        property int steps: 10
        signal moved(int value)
        implicitWidth: 360
        implicitHeight: Theme.control
        opacity: enabled ? 1 : 0.45
        Rectangle {
            id: track
            x: knob.width / 2
            width: slider.width - knob.width
            height: Theme.unit
            radius: height / 2
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.glassHover
        }
        Rectangle {
            x: track.x
            width: track.width * slider.value / slider.steps
            height: track.height
            radius: height / 2
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.accent
        }
        Rectangle {
            id: knob
            width: 40
            height: 40
            radius: height / 2
            x: track.width * slider.value / slider.steps
            anchors.verticalCenter: parent.verticalCenter
            color: drag.pressed ? Theme.accent : Theme.text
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
            function pick(position) {
                const along = Math.max(0, Math.min(1, (position - track.x) / track.width))
                const step = Math.round(along * slider.steps)
                if (step !== slider.value)
                    slider.moved(step)
            }
            onPressed: mouse => pick(mouse.x)
            onPositionChanged: mouse => {
                if (pressed)
                    pick(mouse.x)
            }
        }
    }

    SoundSettings {
        id: settings
    }

    Column {
        id: content
        // The same margins as the other settings panels, so that they line up on the settings page.
        x: 2 * Theme.gap
        y: 2 * Theme.gap
        width: panel.width - 4 * Theme.gap

        Row {
            spacing: Theme.unit * 1.5
            bottomPadding: Theme.unit
            Icon {
                name: "volume_up"
                color: Theme.accent
                anchors.verticalCenter: parent.verticalCenter
            }
            KitText {
                text: Texts.cap("audio_settings")
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.DemiBold
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        SettingRow {
            label: Texts.cap("music")
            ButtonToggle {
                objectName: "musicToggle"
                selected: settings.musicEnabled
                sound: false
                onToggled: on => settings.musicEnabled = on
            }
        }

        // The volume under its switch: the slider takes the row, its label says how loud.
        Item {
            visible: settings.musicEnabled
            width: parent.width
            height: Theme.control + 2 * Theme.unit
            StepSlider {
                objectName: "musicVolumeSlider"
                anchors.left: parent.left
                anchors.right: musicVolumeLabel.left
                anchors.rightMargin: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                steps: settings.volumeSteps
                value: settings.musicLevel
                onMoved: step => settings.musicLevel = step
            }
            KitText {
                id: musicVolumeLabel
                objectName: "musicVolumeLabel"
                // Wide enough for "100%", so the slider keeps its length.
                width: 200
                horizontalAlignment: Text.AlignRight
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: settings.musicVolumeLabel
            }
        }

        SettingRow {
            label: Texts.cap("audio_sounds")
            ButtonToggle {
                objectName: "soundsToggle"
                selected: settings.soundsEnabled
                sound: false
                onToggled: on => settings.soundsEnabled = on
            }
        }

        // The volume under its switch: the slider takes the row, its label says how loud.
        Item {
            visible: settings.soundsEnabled
            width: parent.width
            height: Theme.control + 2 * Theme.unit
            StepSlider {
                objectName: "volumeSlider"
                anchors.left: parent.left
                anchors.right: volumeLabel.left
                anchors.rightMargin: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                steps: settings.volumeSteps
                value: settings.volumeLevel
                onMoved: step => settings.volumeLevel = step
            }
            KitText {
                id: volumeLabel
                objectName: "volumeLabel"
                // Wide enough for "100%", so the slider keeps its length.
                width: 200
                horizontalAlignment: Text.AlignRight
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: settings.volumeLabel
            }
        }

        SettingRow {
            visible: settings.hapticsAvailable
            label: Texts.cap("audio_haptics")
            ButtonToggle {
                objectName: "hapticsToggle"
                selected: settings.hapticsEnabled
                sound: false
                onToggled: on => settings.hapticsEnabled = on
            }
        }
    }
}
