import QtQuick
import Brannoch.Kit

// The theme or genre picker over the first page: one tile per choice, the current one marked, the trend and the
// themes still new to the studio flagged. A tap outside closes it unchanged.
Item {
    id: picker
    property string title
    property var choices: []
    property string selected
    property color tone: Theme.research
    // Up to five tiles a row; fewer choices (a young studio) make a narrower panel rather than a row that stops short.
    readonly property int columns: Math.max(1, Math.min(5, choices.length))
    readonly property real cellWidth: (Theme.control * 26 - Theme.gap) / 5
    readonly property int rows: Math.ceil(choices.length / columns)
    signal chosen(string key)
    signal dismissed

    visible: opacity > 0
    opacity: 0
    Behavior on opacity {
        NumberAnimation {
            duration: Theme.normal
            easing.type: Easing.InOutQuad
        }
    }
    function show() {
        picker.opacity = 1;
    }
    function hide() {
        picker.opacity = 0;
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        radius: Theme.radius
        MouseArea {
            anchors.fill: parent
            onClicked: picker.dismissed()
        }
    }
    // The picker stands on a ground of its own, so the page below does not show through its tiles.
    Rectangle {
        anchors.fill: panel
        radius: Theme.radius
        color: Theme.ground
    }
    GlassPanel {
        id: panel
        anchors.centerIn: parent
        width: Math.min(parent.width, Math.max(heading.implicitWidth + 2 * Theme.gap, Theme.gap + picker.columns * picker.cellWidth))
        height: Math.min(parent.height, heading.height + picker.rows * grid.cellHeight + Theme.gap * 3)
        MouseArea {
            anchors.fill: parent
        }
        KitText {
            id: heading
            x: Theme.gap
            y: Theme.gap
            width: parent.width - 2 * Theme.gap
            text: picker.title
            font.pixelSize: Theme.sizeHeading
            font.weight: Font.Bold
        }
        GridView {
            id: grid
            objectName: "pickerGrid"
            anchors.top: heading.bottom
            anchors.topMargin: Theme.gap
            anchors.left: parent.left
            anchors.leftMargin: Theme.gap
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gap
            clip: true
            cellWidth: Math.floor(width / picker.columns)
            cellHeight: Theme.control * 3
            model: picker.choices
            boundsBehavior: Flickable.StopAtBounds
            delegate: Item {
                id: cell
                required property var modelData
                required property int index
                width: grid.cellWidth
                height: grid.cellHeight
                readonly property bool marked: cell.modelData.key === picker.selected
                Rectangle {
                    id: face
                    objectName: "choice_" + cell.modelData.key
                    anchors.fill: parent
                    anchors.rightMargin: Theme.gap
                    anchors.bottomMargin: Theme.gap
                    radius: Theme.radiusInner
                    color: mouse.pressed ? Theme.glassPressed : mouse.containsMouse ? Theme.glassHover : Theme.glassInner
                    border.width: cell.marked ? 2 : 1
                    border.color: cell.marked ? Theme.accent : Theme.edgeBottom
                    Rectangle {
                        id: badge
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: Theme.unit * 2
                        width: Theme.control * 1.25
                        height: width
                        radius: width / 2
                        color: picker.tone
                        Image {
                            anchors.centerIn: parent
                            width: parent.width * 0.6
                            height: width
                            sourceSize.width: width
                            sourceSize.height: height
                            source: "image://sprite/" + cell.modelData.icon
                        }
                    }
                    KitText {
                        anchors.top: badge.bottom
                        anchors.topMargin: Theme.unit
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.width - Theme.unit * 2
                        horizontalAlignment: Text.AlignHCenter
                        text: cell.modelData.title
                        font.pixelSize: Theme.sizeSmall
                        font.weight: Font.DemiBold
                    }
                    Row {
                        anchors.top: parent.top
                        anchors.right: parent.right
                        anchors.margins: Theme.unit
                        spacing: Theme.unit / 2
                        Icon {
                            visible: cell.modelData.trending === true
                            name: "trending_up"
                            color: Theme.caution
                            font.pixelSize: Theme.sizeBody
                        }
                        Icon {
                            visible: cell.modelData.isNew === true
                            name: "auto_awesome"
                            color: Theme.accent
                            font.pixelSize: Theme.sizeBody
                        }
                    }
                    MouseArea {
                        id: mouse
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            Feedback.click();
                            picker.chosen(cell.modelData.key);
                        }
                    }
                }
            }
        }
    }
}
