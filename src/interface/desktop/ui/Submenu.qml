import QtQuick
import Brannoch.Kit

// The small menu of an app with several ways in; its entries pop in one after another.
Item {
    id: menu
    property string prefix
    signal chosen(int index)

    visible: false
    width: 480
    height: entries.implicitHeight + 2 * Theme.unit * 2

    GlassPanel {
        anchors.fill: parent
        radius: Theme.radiusInner + Theme.unit * 2
    }
    Column {
        id: entries
        x: Theme.unit * 2
        y: Theme.unit * 2
        width: menu.width - 2 * x
        spacing: Theme.unit

        Repeater {
            model: 4
            delegate: Item {
                id: entry
                required property int index
                objectName: menu.prefix + "Entry" + index
                visible: false
                width: entries.width
                height: Theme.control * 1.25

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radiusInner
                    color: tap.pressed ? Theme.glassPressed : tap.containsMouse ? Theme.glassHover : Theme.glassInner
                }
                Icon {
                    objectName: menu.prefix + "EntryIcon" + entry.index
                    x: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.accent
                    font.pixelSize: Theme.sizeHeading
                }
                KitText {
                    objectName: menu.prefix + "EntryTitle" + entry.index
                    x: Theme.gap * 2 + Theme.sizeHeading
                    width: parent.width - x - Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                }
                MouseArea {
                    id: tap
                    objectName: menu.prefix + "EntryTap" + entry.index
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: menu.chosen(entry.index)
                }
            }
        }
    }
}
