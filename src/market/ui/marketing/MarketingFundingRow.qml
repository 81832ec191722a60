import QtQuick
import Brannoch.Kit

// One channel's weekly budget: its icon and level, the slider and what the week costs.
Item {
    id: row
    property var model
    signal moved(real value)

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
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.38
        text: row.model.title
        elide: Text.ElideRight
    }
    SmallSlider {
        id: slider
        objectName: "marketingFunding_" + row.model.key
        anchors.left: label.right
        anchors.leftMargin: Theme.unit * 2
        anchors.right: amount.left
        anchors.rightMargin: Theme.unit * 2
        anchors.verticalCenter: parent.verticalCenter
        value: row.model.position
        onMoved: value => row.moved(value)
    }
    KitText {
        id: amount
        objectName: "marketingFundingText_" + row.model.key
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.control * 4
        horizontalAlignment: Text.AlignRight
        text: row.model.text
        secondary: true
    }
}
