import QtQuick
import Brannoch.Kit

// A rating's analysis, a game's or a console's, at the release and in the histories: two tabs, the inputs and the
// points, and a row for each entry with a bar where the entry has bounds.
Item {
    id: list
    property int section: 0
    property var rows: []
    /// What starts the names of the list's parts.
    property string names: "consoleAnalysis"
    signal sectionChosen(int section)
    // Its two columns stay near each other on a wide canvas (a small interface scale).
    implicitWidth: Theme.unit * 210
    implicitHeight: tabs.height + Theme.gap + grid.implicitHeight

    Row {
        id: tabs
        spacing: Theme.unit * 2
        KitButton {
            objectName: list.names + "Inputs"
            text: Texts.cap("rating_inputs")
            filled: list.section === 0
            onClicked: list.sectionChosen(0)
        }
        KitButton {
            objectName: list.names + "Points"
            text: Texts.cap("rating_points")
            filled: list.section !== 0
            onClicked: list.sectionChosen(1)
        }
    }
    Flickable {
        id: flick
        anchors.top: tabs.bottom
        anchors.topMargin: Theme.gap
        anchors.bottom: parent.bottom
        width: Math.min(parent.width, list.implicitWidth)
        contentHeight: grid.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Grid {
            id: grid
            width: flick.width
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.unit
            Repeater {
                model: list.rows.length
                Item {
                    id: row
                    required property int index
                    readonly property var entry: list.rows[index] || ({})
                    width: (grid.width - Theme.gap) / 2
                    height: Theme.control
                    // The other tab may have as many rows: its bars then take their own values.
                    onEntryChanged: rowBar.setValue(entry.bar || 0)
                    KitText {
                        objectName: list.names + "Row" + row.index
                        anchors.left: parent.left
                        anchors.right: rowBar.visible ? rowBar.left : parent.right
                        anchors.rightMargin: Theme.unit * 2
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        text: row.entry.text || ""
                        font.pixelSize: Theme.sizeSmall
                    }
                    CustomProgressBar {
                        id: rowBar
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width * 0.3
                        visible: row.entry.hasBar || false
                        Component.onCompleted: rowBar.setValue(row.entry.bar || 0)
                    }
                }
            }
        }
    }
    ScrollMark {
        objectName: list.names + "ScrollMark"
        view: flick
        x: flick.x + flick.width + Theme.unit
    }
}
