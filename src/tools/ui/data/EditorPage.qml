import QtQuick
import Brannoch.Kit

// The one frame of every table page of the data editor: the page's title and close top left and right, its rows
// in a scrolling list, the add button under the last row, and the page's actions along the bottom with Save, the
// one filled button, on the right. The page supplies the row delegate and its own actions.
Item {
    id: frame
    property string icon
    property string title
    property string emptyText
    property var rows: null
    property alias delegate: list.delegate
    property bool canAdd: false
    property string saveText: Texts.cap("editor_save")
    property string saveIcon: "save"
    property alias actions: actionRow.data
    signal addClicked
    signal saveClicked
    signal closeClicked

    // Clicks do not fall through to the menu of editors underneath.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    // On a screen wider than 16:9 the page keeps to a 16:9 stage in its middle.
    readonly property real sideMargin: Math.max(0, (width - height * 16 / 9) / 2)

    GlassPanel {
        id: glass
        anchors.fill: parent
        anchors.margins: Theme.gap * 2
        anchors.leftMargin: frame.sideMargin + Theme.gap * 2
        anchors.rightMargin: frame.sideMargin + Theme.gap * 2
    }
    PageFrame {
        anchors.fill: glass
        anchors.margins: Theme.gap * 2
        icon: frame.icon
        title: frame.title
        onCloseClicked: frame.closeClicked()

        ListView {
            id: list
            objectName: frame.objectName + "Rows"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: footer.top
            anchors.bottomMargin: Theme.gap
            clip: true
            spacing: Theme.unit * 2
            model: frame.rows
            boundsBehavior: Flickable.StopAtBounds
            footer: Item {
                width: list.width
                height: frame.canAdd ? Theme.control + Theme.unit * 2 : 0
                KitButton {
                    objectName: frame.objectName + "Add"
                    visible: frame.canAdd
                    y: Theme.unit * 2
                    icon: "add"
                    text: Texts.cap("editor_add")
                    onClicked: frame.addClicked()
                }
            }
        }
        KitText {
            anchors.centerIn: list
            width: Math.min(implicitWidth, list.width)
            visible: list.count === 0
            text: frame.emptyText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            secondary: true
        }
        Item {
            id: footer
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: Theme.control

            Row {
                id: actionRow
                spacing: Theme.gap
            }
            KitButton {
                objectName: frame.objectName + "Save"
                anchors.right: parent.right
                filled: true
                icon: frame.saveIcon
                text: frame.saveText
                onClicked: frame.saveClicked()
            }
        }
    }
}
