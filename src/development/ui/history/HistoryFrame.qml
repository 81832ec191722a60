import QtQuick
import Brannoch.Kit

// The frame the histories share: the pager over the shown entry (previous, its name, next, its place), the button
// to the list of all entries at the top right, the pages in between, and the way back from a sub-page at the
// bottom left. `prefix` names its controls for each history ("gamesHistory" gives "gamesHistoryNext").
Item {
    id: frame
    property string prefix
    property string title
    property string counter
    property int count: 0
    /// The width of the page's left column, which the pager spans so that its arrows and place stay over it; 0
    /// leaves the pager its own width.
    property real pagerWidth: 0
    property bool listOpen: false
    property bool listAvailable: true
    property string listText
    property bool backShown: false
    property string backText: Texts.cap("back")
    default property alias pages: pageArea.data
    readonly property alias pageArea: pageArea
    signal previous
    signal next
    signal listClicked
    signal backClicked

    Row {
        id: pager
        // Its tooltips stand over the pages.
        z: 1
        spacing: Theme.gap
        visible: !frame.listOpen
        KitButton {
            id: previousButton
            objectName: frame.prefix + "Previous"
            icon: "chevron_left"
            tooltip: Texts.cap("previous")
            enabled: frame.count > 1
            onClicked: frame.previous()
        }
        KitText {
            id: titleText
            objectName: frame.prefix + "Title"
            readonly property real room: frame.width - listButton.width - Theme.control * 2 - Theme.gap * 6 - counterText.width
            readonly property real columnRoom: frame.pagerWidth - previousButton.width - nextButton.width - counterText.width - pager.spacing * 3
            // The arrows keep their places (over the left column) for a short title; a long one takes the room up to
            // the list button, and beyond it shows whole under the pointer.
            width: Math.min(Math.max(frame.pagerWidth > 0 ? columnRoom : 640, implicitWidth), room)
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            elide: Text.ElideRight
            text: frame.title
            font.pixelSize: Theme.sizeHeading
            font.weight: Font.Bold

            TooltipBubble {
                id: wholeTitle
            }
            Tooltip {
                panel: wholeTitle
                text: frame.title
                enabled: titleText.truncated
                hovered: titlePointer.containsMouse
                pressed: titlePointer.pressed
            }
            MouseArea {
                id: titlePointer
                anchors.fill: parent
                hoverEnabled: true
            }
        }
        KitButton {
            id: nextButton
            objectName: frame.prefix + "Next"
            icon: "chevron_right"
            tooltip: Texts.cap("next")
            enabled: frame.count > 1
            onClicked: frame.next()
        }
        KitText {
            id: counterText
            objectName: frame.prefix + "Counter"
            anchors.verticalCenter: parent.verticalCenter
            text: frame.counter
            secondary: true
        }
    }
    KitButton {
        id: listButton
        objectName: frame.prefix + "OpenList"
        anchors.right: parent.right
        anchors.top: parent.top
        visible: frame.listAvailable
        icon: "list"
        text: frame.listText
        filled: frame.listOpen
        onClicked: frame.listClicked()
    }

    Item {
        id: pageArea
        anchors.top: pager.bottom
        anchors.topMargin: Theme.gap
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }

    KitButton {
        objectName: frame.prefix + "Back"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        visible: frame.backShown
        icon: "arrow_back"
        text: frame.backText
        onClicked: frame.backClicked()
    }
}
