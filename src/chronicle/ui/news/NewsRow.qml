import QtQuick
import Brannoch.Kit
import Brannoch.Chronicle

// A row of the news list: the item's preview on the left, its title and date beside it, in the app's light or dark
// look. Rows are refilled as the list scrolls; `updateContent` asks the screen for the item of the row's place.
Rectangle {
    id: row
    property NewsAppScreen screen
    property int dataIndex: -1
    property var content: ({})
    readonly property int itemId: content.id ?? -1
    signal chosen(int id)

    function updateContent(index) {
        row.content = row.screen ? row.screen.row(index) : {};
    }

    objectName: "newsRow" + dataIndex
    radius: Theme.radiusInner
    // The dark look sets the rows on a shade; the light one on the glass.
    readonly property color rest: row.screen && !row.screen.lightTheme ? Theme.scrim : Theme.glassInner
    color: mouse.pressed ? Theme.glassPressed : mouse.containsMouse ? Theme.glassHover : row.rest
    border.color: Theme.edgeBottom

    NewsPreview {
        id: preview
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: Theme.unit * 1.5
        width: height * 1.8
        style: row.content
    }
    Column {
        anchors.left: preview.right
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.unit

        KitText {
            objectName: "newsRowTitle"
            width: parent.width
            text: row.content.title ?? ""
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
            maximumLineCount: 2
        }
        Row {
            spacing: Theme.unit
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "event"
                font.pixelSize: Theme.sizeSmall
                color: Theme.textSecondary
            }
            KitText {
                objectName: "newsRowDate"
                anchors.verticalCenter: parent.verticalCenter
                text: row.content.date ?? ""
                font.pixelSize: Theme.sizeSmall
                secondary: true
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
            row.chosen(row.itemId);
        }
    }
}
