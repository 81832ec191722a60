import QtQuick
import Brannoch.Kit

// A small tile of the games history's left page: a theme, a genre or a platform with its picture and name.
GlassPanel {
    id: tile
    // The tile as the screen describes it: title, icon.
    property var entry: ({})
    property color tone: Theme.research

    height: Theme.control + Theme.unit * 2
    radius: Theme.radiusInner
    Rectangle {
        id: badge
        anchors.left: parent.left
        anchors.leftMargin: Theme.unit
        anchors.verticalCenter: parent.verticalCenter
        width: parent.height - Theme.unit * 2
        height: width
        radius: width / 2
        color: tile.tone
        Image {
            anchors.centerIn: parent
            width: parent.width * 0.62
            height: width
            sourceSize.width: width
            sourceSize.height: height
            visible: (tile.entry.icon || "") !== ""
            source: visible ? "image://sprite/" + tile.entry.icon : ""
        }
    }
    KitText {
        id: name
        anchors.left: badge.right
        anchors.leftMargin: Theme.unit * 1.5
        anchors.right: parent.right
        anchors.rightMargin: Theme.unit * 1.5
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: tile.entry.title || ""
        font.pixelSize: Theme.sizeSmall
    }
    // A name cut short shows whole under the pointer.
    HoverHandler {
        id: hover
    }
    TooltipBubble {
        id: whole
        objectName: tile.objectName + "Whole"
        startsAtLeft: true
    }
    Tooltip {
        panel: whole
        text: name.text
        enabled: name.truncated
        hovered: hover.hovered
    }
}
