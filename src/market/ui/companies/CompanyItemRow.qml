import QtQuick
import Brannoch.Kit

// A game or platform of a company: its picture, title and release date, and its rating or its popularity.
Item {
    id: row
    property string icon
    property string title
    property string date
    property string trailing
    /// The popularity from 0 to 1; below 0 no bar shows.
    property real bar: -1

    height: Theme.control + Theme.gap
    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusInner
        color: Theme.glassInner
    }
    Image {
        id: picture
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.control
        height: Theme.control
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
        source: row.icon.length > 0 ? "image://sprite/" + row.icon : ""
    }
    KitText {
        anchors.left: picture.right
        anchors.leftMargin: Theme.gap
        anchors.right: dateLabel.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        text: row.title
        font.bold: true
        elide: Text.ElideRight
    }
    RichLabel {
        id: dateLabel
        anchors.right: popularity.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 240
        markup: row.date
        color: Theme.textSecondary
    }
    CustomProgressBar {
        id: popularity
        anchors.right: trailingLabel.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: row.bar >= 0 ? 240 : 0
        height: Theme.unit
        visible: row.bar >= 0
        graphic: Theme.fans
        Component.onCompleted: setValue(Math.max(0, row.bar))
    }
    RichLabel {
        id: trailingLabel
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 280
        horizontalAlignment: Text.AlignRight
        markup: row.trailing
    }
}
