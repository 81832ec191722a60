import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The running contract's card: its name with running dots, the design and technology still wanted, counted down
// by the office's bubbles, the days left, and at the end the outcome over it all.
CardFrame {
    id: card
    objectName: "contractCard"

    shown: screen.shown

    TaskPanelScreen {
        id: screen
        onMoved: animated => {
            if (animated) {
                timeBar.valueTransition(screen.timeLeft, 0.25);
            } else {
                card.settle();
                timeBar.setValue(screen.timeLeft);
            }
        }
        onPopIn: card.popIn()
        onShrinkAway: card.shrinkAway()
    }

    Component.onCompleted: timeBar.setValue(screen.timeLeft)

    Column {
        id: body
        width: parent.width
        spacing: Theme.unit * 2

        KitText {
            objectName: "contractCardTitle"
            width: parent.width
            text: screen.title
            textFormat: Text.PlainText
            font.pixelSize: Theme.sizeBody
            font.weight: Font.DemiBold
        }
        Row {
            width: parent.width
            spacing: Theme.unit * 2
            readonly property real tileWidth: (width - spacing) / 2
            CounterTile {
                id: designTile
                objectName: "contractDesign"
                width: parent.tileWidth
                counter: 7
                icon: "icon.design"
                tint: Theme.design
                label: Texts.cap("card_design")
                withBar: true
                fill: screen.shown ? screen.fill(value, true) : 0
            }
            CounterTile {
                id: technologyTile
                objectName: "contractTechnology"
                width: parent.tileWidth
                counter: 6
                icon: "icon.technology"
                tint: Theme.technology
                label: Texts.cap("card_technology")
                withBar: true
                fill: screen.shown ? screen.fill(value, false) : 0
            }
        }
        Row {
            width: parent.width
            height: Theme.unit * 4
            spacing: Theme.unit * 2
            Icon {
                id: hourglass
                anchors.verticalCenter: parent.verticalCenter
                name: "hourglass_bottom"
                color: Theme.textSecondary
                font.pixelSize: Theme.sizeBody
            }
            CustomProgressBar {
                id: timeBar
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - hourglass.width - daysText.width - 2 * parent.spacing
                height: Theme.unit * 1.5
                graphic: Theme.caution
            }
            KitText {
                id: daysText
                objectName: "contractCardDays"
                anchors.verticalCenter: parent.verticalCenter
                width: 64
                horizontalAlignment: Text.AlignRight
                text: Texts.format("card_days_left", [screen.daysLeft])
                font.weight: Font.DemiBold
            }
        }
    }

    // The outcome covers the card until it shrinks away.
    Rectangle {
        objectName: "contractOutcome"
        // Over the whole glass, outside the content that sizes the card.
        parent: card
        anchors.fill: parent
        radius: Theme.radius
        opacity: screen.succeeded || screen.failed ? 1 : 0
        visible: opacity > 0
        color: Qt.rgba(Theme.ground.r, Theme.ground.g, Theme.ground.b, 0.94)
        border.width: 2
        border.color: screen.succeeded ? Theme.money : Theme.bad
        Behavior on opacity {
            NumberAnimation {
                duration: Theme.normal
            }
        }
        Column {
            anchors.centerIn: parent
            spacing: Theme.unit
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: screen.succeeded ? "task_alt" : "cancel"
                color: screen.succeeded ? Theme.money : Theme.bad
                font.pixelSize: Theme.sizeTitle
            }
            KitText {
                objectName: "contractOutcomeText"
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideNone
                text: screen.succeeded ? screen.successText : Texts.cap("card_failed")
                textFormat: Text.PlainText
                color: screen.succeeded ? Theme.money : Theme.bad
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.DemiBold
            }
        }
    }
}
