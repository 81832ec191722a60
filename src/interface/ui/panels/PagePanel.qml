import QtQuick
import Brannoch.Kit

// An app's page: a panel over the whole canvas with the page frame, which fades in when shown and out when its
// close button is clicked.
Panel {
    id: page
    property alias icon: frame.icon
    property alias title: frame.title
    default property alias pageContent: frame.content
    signal closed

    // Placed by size, not by anchors, so that a page switch can slide it.
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    PageFrame {
        id: frame
        anchors.fill: parent
        anchors.leftMargin: Theme.unit * 15
        anchors.rightMargin: Theme.unit * 15
        anchors.topMargin: Theme.unit * 7
        anchors.bottomMargin: Theme.unit * 7
        onCloseClicked: {
            page.hide();
            page.closed();
        }
    }
}
