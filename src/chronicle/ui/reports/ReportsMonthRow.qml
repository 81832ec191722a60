import QtQuick
import Brannoch.Kit

// The months' initials under a year's twelve columns.
Row {
    id: months
    readonly property real cell: (width - Theme.unit * 11) / 12
    spacing: Theme.unit
    Repeater {
        model: 12
        delegate: KitText {
            required property int index
            width: months.cell
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.sizeSmall
            secondary: true
            text: index + 1
        }
    }
}
