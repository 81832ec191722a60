import QtQuick
import Brannoch.Kit

// A small pill on a tile: in fashion, or new to the studio.
Rectangle {
    id: marker
    property string icon
    property string label
    width: row.implicitWidth + Theme.unit * 3
    height: Theme.unit * 4
    radius: height / 2
    color: Theme.scrim
    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.unit / 2
        Icon {
            name: marker.icon
            color: Theme.caution
            font.pixelSize: Theme.sizeSmall
            anchors.verticalCenter: parent.verticalCenter
        }
        KitText {
            text: marker.label
            font.pixelSize: Theme.sizeSmall
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
