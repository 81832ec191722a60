import QtQuick
import Brannoch.Kit
import Brannoch.Chronicle

// The game service's own list of achievements or of best scores, over the app that asked for it, as the folder
// service keeps them.
Item {
    id: boards
    objectName: "serviceBoards"
    visible: screen.shown

    ServiceBoardsScreen {
        id: screen
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: event => event.accepted = true
    }

    GlassPanel {
        id: frame
        anchors.centerIn: parent
        width: 820
        height: Math.min(boards.height - 4 * Theme.gap, list.y + Math.max(list.contentHeight, 2 * Theme.control) + 2 * Theme.gap)

        Row {
            x: 2 * Theme.gap
            y: 2 * Theme.gap
            spacing: Theme.unit * 1.5
            Icon {
                name: screen.icon
                color: Theme.accent
                anchors.verticalCenter: parent.verticalCenter
            }
            KitText {
                objectName: "serviceBoardsTitle"
                text: screen.title
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.DemiBold
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        KitButton {
            objectName: "serviceBoardsClose"
            width: height
            x: frame.width - width - 2 * Theme.gap
            y: 2 * Theme.gap
            icon: "close"
            tooltip: Texts.cap("close")
            tooltipEndsAtRight: true
            onClicked: screen.close()
        }

        ListView {
            id: list
            objectName: "serviceBoardsList"
            x: 2 * Theme.gap
            y: 2 * Theme.gap + Theme.control + Theme.gap
            width: frame.width - 4 * Theme.gap
            height: frame.height - y - 2 * Theme.gap
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            spacing: Theme.unit
            model: screen.rows
            delegate: Item {
                required property var modelData
                width: list.width
                height: Theme.control
                KitText {
                    anchors.left: parent.left
                    anchors.right: value.left
                    anchors.rightMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    text: modelData.name
                }
                KitText {
                    id: value
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.accent
                    font.weight: Font.DemiBold
                    text: modelData.value
                }
                Rectangle {
                    visible: modelData.share >= 0
                    anchors.bottom: parent.bottom
                    width: parent.width * Math.max(0, modelData.share)
                    height: Theme.unit / 2
                    radius: height / 2
                    color: Theme.accent
                }
            }
        }
        KitText {
            objectName: "serviceBoardsEmpty"
            visible: list.count === 0
            anchors.centerIn: list
            width: list.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            secondary: true
            text: screen.emptyText
        }
    }
}
