import QtQuick
import Brannoch.Kit

// A game or console on sale with its popularity.
Item {
    id: row
    property var model

    width: parent ? parent.width : 0
    height: Theme.control + Theme.unit * 2

    Image {
        id: picture
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        source: "image://sprite/" + row.model.icon
        sourceSize.width: Theme.control
        sourceSize.height: Theme.control
    }
    KitText {
        id: label
        anchors.left: picture.right
        anchors.leftMargin: Theme.unit * 2
        anchors.right: bar.left
        anchors.rightMargin: Theme.unit * 2
        anchors.verticalCenter: parent.verticalCenter
        text: row.model.title
        elide: Text.ElideRight
    }
    CustomProgressBar {
        id: bar
        anchors.right: amount.left
        anchors.rightMargin: Theme.unit * 2
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.control * 3
        Component.onCompleted: setValue(row.model.popularity)
    }
    KitText {
        id: amount
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.control * 1.5
        horizontalAlignment: Text.AlignRight
        text: row.model.text
        secondary: true
    }
}
