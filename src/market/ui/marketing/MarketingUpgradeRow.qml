import QtQuick
import Brannoch.Kit

// One channel on the upgrades page: its level, the price of the next one and the button that takes two clicks.
Rectangle {
    id: row
    property var model
    signal clicked

    width: parent ? parent.width : 0
    height: Theme.control + Theme.unit * 4
    radius: Theme.radiusInner
    color: Theme.glassInner

    Image {
        id: picture
        anchors.left: parent.left
        anchors.leftMargin: Theme.unit * 2
        anchors.verticalCenter: parent.verticalCenter
        source: "image://sprite/" + row.model.icon
        sourceSize.width: Theme.control
        sourceSize.height: Theme.control
    }
    KitText {
        id: label
        objectName: "marketingUpgradeTitle_" + row.model.key
        anchors.left: picture.right
        anchors.leftMargin: Theme.unit * 2
        anchors.right: price.left
        anchors.rightMargin: Theme.unit * 2
        anchors.verticalCenter: parent.verticalCenter
        text: row.model.title
        font.bold: true
        elide: Text.ElideRight
    }
    RichLabel {
        id: price
        objectName: "marketingUpgradePrice_" + row.model.key
        anchors.right: button.visible ? button.left : parent.right
        anchors.rightMargin: Theme.unit * 2
        anchors.verticalCenter: parent.verticalCenter
        markup: row.model.price
        color: Theme.textSecondary
    }
    KitButton {
        id: button
        objectName: "marketingUpgrade_" + row.model.key
        anchors.right: parent.right
        // Wider than the row's other margins: the armed button is long, and its face grows under the pointer.
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        visible: row.model.state !== 2
        filled: row.model.armed
        icon: row.model.state === 1 ? "lock_open" : "upgrade"
        text: row.model.armed ? Texts.cap("marketing_confirm") : Texts.cap(row.model.state === 1 ? "marketing_unlock" : "marketing_upgrade")
        onClicked: row.clicked()
    }
}
