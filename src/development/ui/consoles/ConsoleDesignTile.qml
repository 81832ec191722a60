import QtQuick
import Brannoch.Kit
import Brannoch.Development

// One look of the designer's lists: the design in its own colours on a glass tile, lit while it is chosen. A
// click on a chosen tile changes nothing.
Item {
    id: tile
    property var layers: []
    property bool selected: false
    signal chosen

    implicitWidth: Theme.control * 3
    implicitHeight: Theme.control * 2.25

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusInner
        color: mouse.pressed ? Theme.glassPressed : mouse.containsMouse ? Theme.glassHover : Theme.glass
        border.width: 1.5
        border.color: Theme.edgeBottom
    }
    // The fill of the chosen tile fades in and out.
    Rectangle {
        objectName: "designTileFill"
        anchors.fill: parent
        radius: Theme.radiusInner
        color: Theme.glassInner
        border.width: 2
        border.color: Theme.accent
        opacity: tile.selected ? 1 : 0
        Behavior on opacity {
            NumberAnimation {
                duration: Theme.normal
            }
        }
    }
    ConsoleDesignPreview {
        anchors.fill: parent
        anchors.margins: Theme.unit
        layers: tile.layers
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            if (tile.selected)
                return;
            Feedback.click();
            tile.chosen();
        }
    }
}
