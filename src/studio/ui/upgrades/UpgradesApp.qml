import QtQuick
import Brannoch.Kit
import Brannoch.Desktop
import Brannoch.Studio

// The upgrades app: move into a larger office or sell the current one, and buy the company's upgrades level by
// level by holding a card's buttons. Locked until the balance first reaches five million.
AppFrame {
    id: app
    objectName: "upgradesApp"
    appKey: "Upgrades"
    icon: "upgrade"
    title: Texts.cap("app_upgrades")

    UpgradesAppScreen {
        id: screen
        onSucceeded: Feedback.success()
        onInvested: Feedback.play("bubble", 1, 0.6)
    }
    onVisibleChanged: visible ? screen.open() : screen.close()

    Row {
        id: bar
        width: parent.width
        height: Theme.control
        spacing: Theme.unit * 2

        KitButton {
            objectName: "officesTab"
            text: Texts.cap("offices")
            icon: "apartment"
            filled: screen.section === 0
            onClicked: screen.selectSection(0)
        }
        KitButton {
            objectName: "companyUpgradesTab"
            text: Texts.cap("company_upgrades")
            icon: "trending_up"
            filled: screen.section === 1
            enabled: screen.unlocked
            onClicked: screen.selectSection(1)
        }
        KitText {
            objectName: "upgradesBalance"
            text: screen.balanceText
            color: Theme.textSecondary
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    Item {
        anchors.right: parent.right
        anchors.top: parent.top
        width: Theme.control
        height: Theme.control
        CircularProgressBar {
            id: ring
            anchors.fill: parent
            Component.onCompleted: ring.setValue(screen.progress)
            Connections {
                target: screen
                function onChanged() {
                    ring.valueTransition(screen.progress, 0.25);
                }
            }
        }
        KitText {
            anchors.centerIn: parent
            text: screen.progressText
            font.pixelSize: Theme.sizeSmall * 0.8
        }
    }

    Item {
        id: body
        anchors.top: bar.bottom
        anchors.topMargin: Theme.gap
        anchors.bottom: parent.bottom
        width: parent.width

        GlassPanel {
            objectName: "upgradesLocked"
            visible: !screen.unlocked
            anchors.centerIn: parent
            width: 880
            height: lockColumn.implicitHeight + 2 * Theme.gap
            Column {
                id: lockColumn
                x: Theme.gap
                y: Theme.gap
                width: parent.width - 2 * Theme.gap
                spacing: Theme.unit * 2
                KitText {
                    text: Texts.cap("upgrades_locked")
                    width: parent.width
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.sizeHeading
                }
                CustomProgressBar {
                    id: lockBar
                    width: parent.width
                    height: Theme.unit * 2
                    graphic: Theme.money
                    Component.onCompleted: lockBar.setValue(screen.lockProgress)
                }
                KitText {
                    text: screen.lockText
                    color: Theme.textSecondary
                }
            }
        }

        GlassPanel {
            objectName: "officesSection"
            visible: screen.unlocked && screen.section === 0
            anchors.centerIn: parent
            width: 1100
            height: 520

            KitButton {
                objectName: "officeDown"
                icon: "chevron_left"
                tooltip: Texts.cap("previous_office")
                anchors.left: parent.left
                anchors.leftMargin: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                opacity: screen.canGoDown ? 1 : 0.2
                onClicked: if (!screen.changeOffice(-1))
                               Feedback.error()
            }
            KitButton {
                objectName: "officeUp"
                icon: "chevron_right"
                tooltip: Texts.cap("next_office")
                tooltipEndsAtRight: true
                anchors.right: parent.right
                anchors.rightMargin: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                opacity: screen.canGoUp ? 1 : 0.2
                onClicked: if (!screen.changeOffice(1))
                               Feedback.error()
            }
            Column {
                anchors.centerIn: parent
                spacing: Theme.gap
                Icon {
                    name: "apartment"
                    color: Theme.accent
                    font.pixelSize: 120
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                KitText {
                    objectName: "officeInfo"
                    text: screen.officeInfo
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.sizeHeading
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                KitButton {
                    objectName: "officeBuy"
                    visible: screen.officeButton !== 0
                    text: screen.officeButtonText
                    filled: !screen.officeButtonWarning
                    anchors.horizontalCenter: parent.horizontalCenter
                    onClicked: if (!screen.officeButtonClick())
                                   Feedback.error()
                }
            }
        }

        Grid {
            objectName: "companyUpgradesSection"
            visible: screen.unlocked && screen.section === 1
            columns: 3
            spacing: Theme.gap
            width: parent.width
            // Counted, not listed: the cards stay while their figures change, so a held button stays held.
            Repeater {
                model: screen.cards.length
                UpgradeCard {
                    required property int index
                    objectName: "upgradeCard" + index
                    width: (body.width - 2 * Theme.gap) / 3
                    card: screen.cards[index]
                    onHoldStarted: side => screen.startHold(index, side)
                    onHoldEnded: screen.stopHold()
                }
            }
        }
    }
}
