import QtQuick
import Brannoch.Kit

// One channel's weekly budget: its icon and level, the slider and what the week costs. In a narrow panel the
// title has a line of its own, with the slider and the week's cost below it, so that none is squeezed away.
Item {
    id: row
    property var model
    signal moved(real value)
    readonly property bool stacked: width < Theme.control * 14

    width: parent ? parent.width : 0
    height: stacked ? Theme.control * 2 : Theme.control + Theme.unit * 2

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
        anchors.verticalCenter: row.stacked ? undefined : parent.verticalCenter
        anchors.top: row.stacked ? parent.top : undefined
        anchors.topMargin: Theme.unit * 2
        // Stacked, the title has the whole line.
        anchors.right: row.stacked ? parent.right : undefined
        width: parent.width * 0.38
        text: row.model.title
        elide: Text.ElideRight
    }
    SmallSlider {
        id: slider
        objectName: "marketingFunding_" + row.model.key
        anchors.left: row.stacked ? label.left : label.right
        anchors.leftMargin: row.stacked ? 0 : Theme.unit * 2
        anchors.right: amount.left
        anchors.rightMargin: Theme.unit * 2
        anchors.verticalCenter: row.stacked ? undefined : parent.verticalCenter
        anchors.top: row.stacked ? label.bottom : undefined
        value: row.model.position
        onMoved: value => row.moved(value)
    }
    KitText {
        id: amount
        objectName: "marketingFundingText_" + row.model.key
        anchors.right: parent.right
        anchors.verticalCenter: row.stacked ? slider.verticalCenter : parent.verticalCenter
        width: row.stacked ? implicitWidth : Theme.control * 4
        horizontalAlignment: Text.AlignRight
        text: row.model.text
        secondary: true
    }
}
