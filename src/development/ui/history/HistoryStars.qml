import QtQuick
import Brannoch.Kit

// Ten stars, each filled to its share of the rating.
Row {
    id: stars
    property var fills: []
    property string prefix
    spacing: Theme.unit / 2
    Repeater {
        model: 10
        Item {
            required property int index
            objectName: stars.prefix + "Star" + index
            width: Theme.sizeHeading * 1.3
            height: width
            Icon {
                anchors.centerIn: parent
                name: "star"
                font.pixelSize: parent.width
                color: Theme.glassHover
            }
            Item {
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: parent.width * (stars.fills[parent.index] || 0)
                clip: true
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.parent.width
                    horizontalAlignment: Text.AlignHCenter
                    name: "star"
                    font.pixelSize: parent.parent.width
                    color: Theme.caution
                }
            }
        }
    }
}
