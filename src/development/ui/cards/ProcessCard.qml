import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The side process's card: its icon, its title with the percent done, a bar and a status with running dots. When
// the work is done it says so and shrinks away.
CardFrame {
    id: card
    objectName: "processCard"

    shown: screen.shown

    ProcessPanelScreen {
        id: screen
        onMoved: animated => {
            if (animated) {
                bar.valueTransition(screen.progress, 0.3);
            } else {
                card.settle();
                bar.setValue(screen.progress);
            }
        }
        onShrinkAway: card.shrinkAway()
    }

    Component.onCompleted: bar.setValue(screen.progress)

    Column {
        width: parent.width
        spacing: Theme.unit * 2

        Row {
            width: parent.width
            spacing: Theme.unit * 2
            Rectangle {
                id: badge
                width: Theme.control
                height: Theme.control
                radius: Theme.radiusInner
                color: Theme.glassInner
                border.color: Theme.edgeBottom
                border.width: 1
                Image {
                    anchors.centerIn: parent
                    visible: screen.icon !== ""
                    source: screen.icon !== "" ? "image://sprite/" + screen.icon : ""
                    sourceSize.width: Theme.sizeHeading
                    sourceSize.height: Theme.sizeHeading
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - badge.width - parent.spacing
                spacing: Theme.unit / 2
                KitText {
                    objectName: "processCardTitle"
                    width: parent.width
                    text: screen.title
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.sizeBody
                    font.weight: Font.DemiBold
                }
                KitText {
                    objectName: "processCardStatus"
                    width: parent.width
                    text: screen.status
                    textFormat: Text.PlainText
                    secondary: true
                    font.pixelSize: Theme.sizeSmall
                }
            }
        }
        CustomProgressBar {
            id: bar
            width: parent.width
            height: Theme.unit * 1.5
            graphic: Theme.research
        }
    }
}
