import QtQuick
import Brannoch.Kit

// One company upgrade: what a level gives, what the level being bought still needs of research points and money,
// and the two buttons to hold while investing.
GlassPanel {
    id: root
    property var card
    signal holdStarted(int side)
    signal holdEnded

    height: column.implicitHeight + 2 * Theme.gap

    function popIn(delay) {
        Animations.scaleAndFadeIn(root, 0.25, delay);
    }

    Column {
        id: column
        x: Theme.gap
        y: Theme.gap
        width: root.width - 2 * Theme.gap
        spacing: Theme.unit * 1.5

        Row {
            width: parent.width
            spacing: Theme.unit * 2
            Image {
                id: picture
                width: Theme.control
                height: width
                sourceSize.width: width
                sourceSize.height: height
                source: root.card.icon ? "image://sprite/" + root.card.icon : ""
            }
            KitText {
                anchors.verticalCenter: parent.verticalCenter
                text: root.card.title
                font.weight: Font.Bold
                width: parent.width - picture.width - parent.spacing
                elide: Text.ElideRight
            }
        }
        KitText {
            text: root.card.description
            color: Theme.textSecondary
            font.pixelSize: Theme.sizeSmall
            width: parent.width
            // Two lines for every card, so that the cards of a row line up.
            height: Math.ceil(fontMetrics.lineSpacing * 2) + 2
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            FontMetrics {
                id: fontMetrics
                font.family: Theme.font
                font.pixelSize: Theme.sizeSmall
            }
        }
        Repeater {
            // Fixed, so that a held button is never rebuilt under the pointer.
            model: [
                { side: 1, icon: "science", colour: Theme.research },
                { side: 2, icon: "payments", colour: Theme.money }
            ]
            Item {
                required property var modelData
                width: column.width
                height: Theme.control
                HoldButton {
                    id: hold
                    objectName: root.objectName + (modelData.side === 1 ? "Research" : "Money")
                    icon: modelData.icon
                    tooltip: Texts.cap(modelData.side === 1 ? "hold_to_invest_research" : "hold_to_invest_money")
                    enabled: !root.card.maxed
                    onHoldStart: root.holdStarted(modelData.side)
                    onHoldEnd: root.holdEnded()
                }
                CustomProgressBar {
                    id: progress
                    anchors.left: hold.right
                    anchors.leftMargin: Theme.unit * 2
                    anchors.right: figures.left
                    anchors.rightMargin: Theme.unit * 2
                    anchors.verticalCenter: parent.verticalCenter
                    height: Theme.unit * 2
                    graphic: modelData.colour
                    Component.onCompleted: progress.setValue(target)
                    readonly property real target: modelData.side === 1 ? root.card.research : root.card.money
                    onTargetChanged: progress.valueTransition(target, 0.2)
                }
                KitText {
                    id: figures
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.unit * 20
                    horizontalAlignment: Text.AlignRight
                    text: modelData.side === 1 ? root.card.researchText : root.card.moneyText
                    font.pixelSize: Theme.sizeSmall
                }
            }
        }
        KitText {
            text: root.card.totalText
            color: Theme.accent
            font.pixelSize: Theme.sizeHeading
            font.weight: Font.Bold
        }
    }
}
