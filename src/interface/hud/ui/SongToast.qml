import QtQuick
import Brannoch.Kit
import Brannoch.Hud

// The toast that names each new track of the music, in the lower right corner, clear of the desk's hints: in the
// standard layout it rises from the lower edge and sinks back; in the bottom layout it fades in and out above the bar.
Item {
    id: root
    anchors.fill: parent

    SongToastScreen {
        id: toast
    }

    Component.onCompleted: toast.attach({
        "legacyRect": legacy,
        "legacyText": legacy.label,
        "bottomCg": bottom,
        "bottomText": bottom.label
    })

    component Toast: GlassPanel {
        id: panel
        property alias label: title
        property string labelName
        visible: false
        width: Math.min(row.implicitWidth + 2 * Theme.gap, 720)
        height: Theme.control + Theme.unit * 2
        radius: Theme.radiusInner
        Row {
            id: row
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.unit * 2
            Icon {
                name: "music_note"
                color: Theme.accent
                font.pixelSize: Theme.sizeHeading
                anchors.verticalCenter: parent.verticalCenter
            }
            RichLabel {
                id: title
                objectName: panel.labelName
                width: Math.min(implicitWidth, 720 - 3 * Theme.gap - Theme.sizeHeading)
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    // Its height over the lower edge is set by the toast's rules: it starts below the edge and rises into view.
    Item {
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap * 1.5
        anchors.bottom: parent.bottom
        width: legacy.width
        height: 0
        Toast {
            id: legacy
            objectName: "songToast"
            labelName: "songToastText"
        }
    }
    Toast {
        id: bottom
        objectName: "bottomSongToast"
        labelName: "bottomSongToastText"
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap * 1.5
        anchors.bottom: parent.bottom
        // Clear of the bar: its margin, its height (the buttons and their padding) and a gap.
        anchors.bottomMargin: Theme.gap * 4 + Theme.unit * 10
    }
}
