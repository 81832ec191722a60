import QtQuick
import Brannoch.Kit

// A row of a history's features page: the feature's icon and title and, for a feature the studio levelled up, the
// level it had.
Item {
    id: featureRow
    // The row as the screen describes it: title, icon, level, levelShown.
    property var row: ({})
    property alias titleObjectName: titleText.objectName

    implicitHeight: Theme.control
    Image {
        id: icon
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.sizeHeading * 1.4
        height: width
        sourceSize.width: width
        sourceSize.height: height
        source: featureRow.row.icon ? "image://sprite/" + featureRow.row.icon : ""
    }
    KitText {
        id: titleText
        anchors.left: icon.right
        anchors.leftMargin: Theme.gap
        anchors.right: level.visible ? level.left : parent.right
        anchors.rightMargin: Theme.unit * 2
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        text: featureRow.row.title || ""
    }
    GlassPanel {
        id: level
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: featureRow.row.levelShown === true
        width: Math.max(height, levelText.implicitWidth + Theme.unit * 3)
        height: Theme.control * 0.7
        KitText {
            id: levelText
            anchors.centerIn: parent
            text: featureRow.row.level || ""
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Bold
            color: Theme.accent
        }
    }
}
