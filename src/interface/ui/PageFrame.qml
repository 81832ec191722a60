import QtQuick
import Brannoch.Kit

// The frame of an app's page: its icon and title top left, its close button top right, and the page's content
// below them.
Item {
    id: frame
    property string icon
    property string title
    property string closeTooltip: Texts.cap("close")
    property bool closable: true
    default property alias content: body.data
    signal closeClicked

    Row {
        id: heading
        objectName: "pageHeading"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: close.left
        anchors.rightMargin: Theme.gap
        height: Theme.control * 1.25
        spacing: Theme.unit * 2
        Rectangle {
            visible: frame.icon !== ""
            width: Theme.control * 0.85
            height: width
            radius: width / 2
            color: Theme.accent
            anchors.verticalCenter: parent.verticalCenter
            Icon {
                anchors.centerIn: parent
                name: frame.icon
                color: Theme.accentText
                font.pixelSize: Theme.sizeHeading
            }
        }
        KitText {
            objectName: "pageTitle"
            text: frame.title
            width: Math.min(implicitWidth, heading.width - Theme.control)
            font.pixelSize: Theme.sizeTitle
            font.weight: Font.Bold
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    KitButton {
        id: close
        objectName: "pageClose"
        visible: frame.closable
        anchors.right: parent.right
        anchors.verticalCenter: heading.verticalCenter
        width: Theme.control * 1.25
        height: width
        icon: "close"
        tooltip: frame.closeTooltip
        tooltipEndsAtRight: true
        onClicked: frame.closeClicked()

        KeyboardListener {
            eventType: KeyboardListener.Cancel
        }
    }
    Item {
        id: body
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: heading.bottom
        anchors.topMargin: Theme.gap * 2
        anchors.bottom: parent.bottom
    }
}
