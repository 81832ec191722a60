import QtQuick
import Brannoch.Kit

// A star of the rating, filled from the left as far as the rating reaches into it.
Item {
    property alias fillItem: fillArea
    width: Theme.sizeHeading * 1.4
    height: width
    Icon {
        anchors.centerIn: parent
        name: "star"
        font.pixelSize: parent.width
        color: Qt.rgba(1, 1, 1, 0.2)
    }
    Item {
        id: fillArea
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 0
        clip: true
        Icon {
            x: 0
            anchors.verticalCenter: parent.verticalCenter
            width: parent.parent.width
            horizontalAlignment: Text.AlignHCenter
            name: "star"
            font.pixelSize: parent.parent.width
            color: Theme.caution
        }
    }
}
