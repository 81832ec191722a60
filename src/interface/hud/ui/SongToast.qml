import QtQuick
import Brannoch.Kit
import Brannoch.Hud

// The toast that names each new track of the music, in the lower right corner, clear of the desk's hints: in the
// standard layout it rises from the lower edge and sinks back; in the bottom layout it fades in and out above the bar.
// Where the column of sale cards reaches down into its place (a small window or a large interface scale), it stands
// beside the column instead of over its last card, and above the desk's hint line.
Item {
    id: root
    anchors.fill: parent
    /// The column it keeps clear of, in this item's frame.
    property Item column: null
    /// The hint line at the foot of the desk, in this item's frame.
    property Item hint: null

    // Whether a toast whose top stands `top` over the lower edge in the corner would reach the column.
    function meetsColumn(top) {
        return column !== null && column.visible && column.height > 0 && column.y + column.height > height - top - Theme.unit;
    }
    // How far from the right edge such a toast keeps.
    function rightMarginUnder(top) {
        const clear = Theme.gap * 1.5;
        return meetsColumn(top) ? Math.max(clear, width - column.x + Theme.gap) : clear;
    }
    // How far over the lower edge such a toast's foot stands at least, given `base` in the corner.
    function footOver(top, base) {
        if (!meetsColumn(top) || hint === null || !hint.visible)
            return base;
        return Math.max(base, height - hint.y + Theme.unit * 2);
    }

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
        anchors.rightMargin: root.rightMarginUnder(toast.shownHeight + legacy.height)
        anchors.bottom: parent.bottom
        // The toast's rules place it over this item's foot; beside the column the foot rises over the hint.
        anchors.bottomMargin: root.footOver(toast.shownHeight + legacy.height, toast.shownHeight) - toast.shownHeight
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
        readonly property real cornerFoot: Theme.gap * 4 + Theme.unit * 10
        anchors.rightMargin: root.rightMarginUnder(cornerFoot + height)
        anchors.bottom: parent.bottom
        // Clear of the bar: its margin, its height (the buttons and their padding) and a gap.
        anchors.bottomMargin: root.footOver(cornerFoot + height, cornerFoot)
    }
}
