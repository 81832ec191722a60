import QtQuick
import Brannoch.Kit

// A small tile of the game card: a theme, genre or platform (or several platforms) with its picture and name.
Rectangle {
    id: tile
    property var entry: ({})

    height: Theme.control * 1.2
    radius: Theme.radiusInner / 2
    color: Theme.glassInner
    border.color: Theme.edgeBottom

    Image {
        id: picture
        anchors.left: parent.left
        anchors.leftMargin: Theme.unit
        anchors.verticalCenter: parent.verticalCenter
        width: parent.height - Theme.unit * 2
        height: width
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
        source: (tile.entry.icon ?? "") !== "" ? "image://sprite/" + tile.entry.icon : ""
    }
    KitText {
        anchors.left: picture.right
        anchors.leftMargin: Theme.unit
        anchors.right: parent.right
        anchors.rightMargin: Theme.unit
        anchors.verticalCenter: parent.verticalCenter
        text: tile.entry.label ?? ""
        font.pixelSize: Theme.sizeSmall
    }
}
