import QtQuick
import Brannoch.Kit
import Brannoch.Menu

// One row of the announcement or changelog list: its picture (or the default one), title and date, a dot while it
// is unread, and a lit background while it is in the reader.
GlassPanel {
    id: row
    property var item
    signal clicked

    height: 112
    radius: Theme.radiusInner
    tint: item.selected || mouse.containsMouse ? Theme.glassHover : Theme.glass
    Behavior on tint {
        ColorAnimation {
            duration: Theme.normal
        }
    }

    // The row in the reader is outlined, as a chosen row is everywhere in the game.
    Rectangle {
        anchors.fill: parent
        radius: row.radius
        color: "transparent"
        border.width: 2
        border.color: Theme.accent
        opacity: row.item.selected ? 1 : 0
        Behavior on opacity {
            NumberAnimation {
                duration: Theme.normal
            }
        }
    }

    Rectangle {
        id: preview
        x: Theme.unit * 2
        anchors.verticalCenter: parent.verticalCenter
        width: 128
        height: 80
        radius: Theme.unit * 1.5
        color: Theme.glassInner
        clip: true
        Icon {
            anchors.centerIn: parent
            visible: row.item.picture === "" && !row.item.loading
            name: "campaign"
            color: Theme.accent
            font.pixelSize: Theme.sizeTitle
        }
        Image {
            anchors.fill: parent
            visible: row.item.picture !== ""
            source: row.item.picture
            fillMode: Image.PreserveAspectCrop
            sourceSize.width: width
            sourceSize.height: height
            asynchronous: true
        }
        LoadingBar {
            anchors.centerIn: parent
            width: Theme.gap * 1.5
            height: width
            visible: row.item.loading
        }
    }
    Column {
        anchors.left: preview.right
        anchors.leftMargin: Theme.gap
        anchors.right: dot.left
        anchors.rightMargin: Theme.unit
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.unit / 2
        KitText {
            width: parent.width
            text: row.item.title
            font.weight: Font.Bold
        }
        KitText {
            width: parent.width
            text: row.item.date
            secondary: true
            font.pixelSize: Theme.sizeSmall
        }
    }
    Rectangle {
        id: dot
        objectName: "unreadDot"
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.unit * 1.5
        height: width
        radius: width / 2
        color: Theme.accent
        opacity: row.item.unread ? 1 : 0
        Behavior on opacity {
            NumberAnimation {
                duration: Theme.normal
            }
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            Feedback.click();
            row.clicked();
        }
    }
}
