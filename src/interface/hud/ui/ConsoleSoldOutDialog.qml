import QtQuick
import Brannoch.Kit
import Brannoch.Hud

// The question when a console of the player has sold every copy made: stop selling it, or choose how much of the
// balance goes into more copies. The game waits for the answer; the rest of the screen stays free.
Item {
    id: host

    ConsoleSoldOutScreen {
        id: screen
        onChanged: panel.setShown(screen.shown)
    }

    Panel {
        id: panel
        objectName: "soldOutPanel"
        anchors.fill: parent
        visible: false
        Component.onCompleted: panel.setShown(screen.shown)

        GlassPanel {
            id: card
            objectName: "soldOutCard"
            anchors.centerIn: parent
            width: 880
            height: (screen.productionShown ? production.implicitHeight : question.implicitHeight) + 3 * Theme.gap

            Behavior on height {
                NumberAnimation {
                    duration: Theme.normal
                    easing.type: Easing.OutCubic
                }
            }

            Row {
                id: heading
                x: Theme.gap * 1.5
                y: Theme.gap * 1.5
                spacing: Theme.unit * 2
                Rectangle {
                    width: Theme.control * 0.85
                    height: width
                    radius: width / 2
                    color: Theme.technology
                    anchors.verticalCenter: parent.verticalCenter
                    Icon {
                        anchors.centerIn: parent
                        name: "sports_esports"
                        color: Theme.accentText
                        font.pixelSize: Theme.sizeHeading
                    }
                }
                RichLabel {
                    objectName: "soldOutText"
                    width: card.width - 3 * Theme.gap - Theme.control
                    markup: screen.text
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.DemiBold
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            // First: stop selling, or make more.
            Column {
                id: question
                x: Theme.gap * 1.5
                y: Theme.gap * 1.5
                width: card.width - 3 * Theme.gap
                spacing: Theme.gap
                opacity: screen.productionShown ? 0 : 1
                visible: opacity > 0
                Behavior on opacity {
                    NumberAnimation {
                        duration: Theme.normal
                    }
                }
                Item {
                    width: 1
                    height: heading.height
                }
                Row {
                    anchors.right: parent.right
                    spacing: Theme.unit * 2
                    KitButton {
                        objectName: "soldOutStop"
                        text: Texts.cap("console_stop_sales")
                        icon: "block"
                        onClicked: screen.stopSales()
                    }
                    KitButton {
                        objectName: "soldOutProduce"
                        filled: true
                        text: Texts.cap("console_produce_more")
                        icon: "add"
                        onClicked: screen.produceMore()
                    }
                }
            }

            // Then: how much of the balance to spend.
            Column {
                id: production
                x: Theme.gap * 1.5
                y: Theme.gap * 1.5
                width: card.width - 3 * Theme.gap
                spacing: Theme.gap
                opacity: screen.productionShown ? 1 : 0
                visible: opacity > 0
                Behavior on opacity {
                    NumberAnimation {
                        duration: Theme.normal
                    }
                }
                Item {
                    width: 1
                    height: heading.height
                }
                // The share of the balance to spend, in whole percents.
                Row {
                    width: parent.width
                    spacing: Theme.gap
                    SmallSlider {
                        objectName: "soldOutSlider"
                        width: parent.width - percent.width - Theme.gap
                        value: screen.sliderValue / 100
                        onMoved: value => screen.setSlider(Math.round(value * 100))
                    }
                    KitText {
                        id: percent
                        objectName: "soldOutPercent"
                        width: 96
                        horizontalAlignment: Text.AlignRight
                        anchors.verticalCenter: parent.verticalCenter
                        text: Texts.format("per_cent", [screen.sliderValue])
                    }
                }
                RichLabel {
                    objectName: "soldOutCopies"
                    width: parent.width
                    markup: screen.copiesText
                    font.weight: Font.DemiBold
                }
                RichLabel {
                    objectName: "soldOutBalance"
                    width: parent.width
                    markup: screen.balanceText
                    color: Theme.textSecondary
                }
                Row {
                    anchors.right: parent.right
                    spacing: Theme.unit * 2
                    KitButton {
                        objectName: "soldOutCancel"
                        text: Texts.cap("console_production_back")
                        icon: "arrow_back"
                        onClicked: screen.cancelProduction()
                    }
                    KitButton {
                        objectName: "soldOutConfirm"
                        filled: true
                        text: Texts.cap("console_production_confirm")
                        icon: "check"
                        onClicked: screen.confirmProduction()
                    }
                }
            }
        }
    }
}
