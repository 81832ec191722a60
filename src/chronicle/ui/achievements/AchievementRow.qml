import QtQuick
import Brannoch.Kit
import Brannoch.Chronicle

// One achievement of the list, or the stages of one: its icon (in a ring of stages for a staged one), its title,
// the stage or the secret it keeps, its progress bar and text, and a mark once collected. The first row of a
// category carries the category's heading above it.
Item {
    id: row
    required property var modelData
    required property int index

    objectName: "achievementRow" + index
    height: (row.modelData.sectionStart ? heading.height : 0) + card.height + Theme.unit * 1.5

    KitText {
        id: heading
        objectName: "achievementHeading" + row.index
        visible: row.modelData.sectionStart
        width: parent.width
        height: visible ? Theme.control * 1.25 : 0
        verticalAlignment: Text.AlignVCenter
        text: row.modelData.section
        font.pixelSize: Theme.sizeHeading
        font.weight: Font.Bold
    }

    Rectangle {
        id: card
        y: heading.height
        width: parent.width
        height: Theme.control * 2
        radius: Theme.radiusInner
        color: hover.hovered ? Theme.glassHover : Theme.glassInner
        border.width: row.modelData.collected ? 2 : 0
        border.color: Theme.accent

        HoverHandler {
            id: hover
        }

        Item {
            id: badge
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.control * 1.5
            height: width

            Rectangle {
                anchors.centerIn: parent
                width: row.modelData.multiStage ? parent.width - Theme.unit * 3 : parent.width
                height: width
                radius: width / 2
                color: Theme.glass
            }
            StageRing {
                anchors.fill: parent
                visible: row.modelData.multiStage
                segments: row.modelData.segments
                overlay: row.modelData.overlay
                band: Theme.unit * 0.75
            }
            Image {
                objectName: "achievementIcon" + row.index
                anchors.centerIn: parent
                width: parent.width * 0.55
                height: width
                sourceSize.width: width
                sourceSize.height: height
                source: row.modelData.icon !== "" ? "image://sprite/" + row.modelData.icon : ""
                opacity: row.modelData.veiled ? 0.6 : 1
                fillMode: Image.PreserveAspectFit
            }
        }

        Column {
            anchors.left: badge.right
            anchors.leftMargin: Theme.gap
            anchors.right: figures.left
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.unit / 2
            KitText {
                objectName: "achievementTitle" + row.index
                width: parent.width
                text: row.modelData.title
                font.weight: Font.Bold
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                secondary: row.modelData.veiled
                font.italic: row.modelData.veiled
            }
            KitText {
                width: parent.width
                visible: text !== ""
                text: row.modelData.stageText
                secondary: true
                font.pixelSize: Theme.sizeSmall
            }
        }

        Column {
            id: figures
            anchors.right: mark.left
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            // A narrow list (a large interface scale) leaves the title most of the row.
            width: Math.min(Theme.control * 7, card.width * 0.3)
            spacing: Theme.unit
            KitText {
                objectName: "achievementProgress" + row.index
                width: parent.width
                horizontalAlignment: Text.AlignRight
                text: row.modelData.progressText
                color: row.modelData.collected ? Theme.accent : Theme.textSecondary
                font.pixelSize: Theme.sizeSmall
            }
            CustomProgressBar {
                id: bar
                objectName: "achievementBar" + row.index
                width: parent.width
                height: Theme.unit * 1.5
                type: CustomProgressBar.ScalableStaticSizeUnbound
                Component.onCompleted: bar.setValue(row.modelData.bar)
                Connections {
                    target: row
                    function onModelDataChanged() {
                        bar.valueTransition(row.modelData.bar);
                    }
                }
            }
        }

        Icon {
            id: mark
            objectName: "achievementCollected" + row.index
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.control * 0.75
            name: row.modelData.collected ? "check_circle" : "radio_button_unchecked"
            color: row.modelData.collected ? Theme.accent : Theme.textDisabled
            font.pixelSize: Theme.sizeHeading
        }
    }
}
