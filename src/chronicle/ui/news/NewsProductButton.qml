import QtQuick
import Brannoch.Kit

// A game of the quarter's releases in the news: its title and rating; a click opens its card.
Rectangle {
    id: button
    property string markup
    signal clicked

    height: Theme.control
    radius: Theme.radiusInner / 2
    opacity: enabled ? 1 : 0.45
    color: mouse.pressed ? Theme.glassPressed : mouse.containsMouse ? Theme.glassHover : Theme.glassInner
    border.color: Theme.edgeBottom

    RichLabel {
        anchors.left: parent.left
        anchors.leftMargin: Theme.gap
        anchors.right: chevron.left
        anchors.rightMargin: Theme.unit
        anchors.verticalCenter: parent.verticalCenter
        markup: button.markup
    }
    Icon {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: Theme.unit * 2
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron_right"
        color: Theme.textSecondary
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            Feedback.click();
            button.clicked();
        }
    }
}
