import QtQuick
import Brannoch.Kit
import Brannoch.Desktop
import Brannoch.Studio

// The finances app: bank loans on the left, contract work on the right, and the two rewarded adverts below. Each
// side shows its three offers, or the one loan or contract that runs.
AppFrame {
    id: app
    objectName: "financesApp"
    appKey: "Shop"
    icon: "account_balance"
    title: Texts.cap("app_shop")
    unlocked: screen.unlocked

    FinancesAppScreen {
        id: screen
    }
    // The offers are brought up to date before the pages are built, so that the running loan's bar starts at its
    // value, and rest while the app is closed.
    onOpeningStarted: screen.open()
    onVisibleChanged: if (!visible)
                          screen.close()

    openedPages: Item {
        anchors.fill: parent

        // The header ends with the research point wallet and its mark.
        Row {
            id: header
            width: parent.width
            spacing: Theme.unit
            KitText {
                objectName: "financesHeader"
                text: screen.header
                color: Theme.textSecondary
                width: Math.min(implicitWidth, header.width - researchMark.width - header.spacing)
                elide: Text.ElideRight
            }
            Image {
                id: researchMark
                anchors.verticalCenter: parent.verticalCenter
                source: "image://sprite/icon.research"
                sourceSize.width: Theme.sizeBody * 0.9
                sourceSize.height: Theme.sizeBody * 0.9
            }
        }

        Row {
            id: sides
            anchors.top: header.bottom
            anchors.topMargin: Theme.gap
            anchors.bottom: advertsPanel.top
            anchors.bottomMargin: Theme.gap
            width: parent.width
            spacing: Theme.gap

            GlassPanel {
                id: loansPanel
                objectName: "loansPanel"
                width: (sides.width - sides.spacing) / 2
                height: sides.height

                // Taller than the panel (a large interface scale), the offers scroll within it; the next one peeks in
                // at the panel's lower edge.
                Flickable {
                    id: loansScroll
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    anchors.bottomMargin: 0
                    contentHeight: loansColumn.height
                    bottomMargin: Theme.gap
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds

                    Column {
                        id: loansColumn
                        width: loansScroll.width
                        spacing: Theme.gap

                        KitText {
                            text: Texts.cap("bank_loans")
                            font.pixelSize: Theme.sizeHeading
                            font.weight: Font.Bold
                        }

                        Repeater {
                            model: screen.hasDebt ? [] : screen.loans
                            OfferCard {
                                required property var modelData
                                required property int index
                                objectName: "loanOffer" + index
                                width: parent.width
                                title: modelData.title
                                text: modelData.text
                                buttonText: modelData.button
                                available: modelData.enabled
                                onTaken: screen.takeDebt(index)
                            }
                        }

                        Column {
                            objectName: "runningLoan"
                            visible: screen.hasDebt
                            width: parent.width
                            spacing: Theme.unit * 2

                            KitText {
                                text: screen.debtTitle
                                font.pixelSize: Theme.sizeHeading
                                width: parent.width
                                elide: Text.ElideRight
                            }
                            CustomProgressBar {
                                id: debtBar
                                width: parent.width
                                height: Theme.unit * 2
                                graphic: Theme.money
                                Component.onCompleted: debtBar.setValue(screen.debtProgress)
                                Connections {
                                    target: screen
                                    function onChanged() {
                                        debtBar.valueTransition(screen.debtProgress, 0.25);
                                    }
                                }
                            }
                            KitText {
                                objectName: "debtLeft"
                                text: screen.debtLeft
                                font.pixelSize: Theme.sizeTitle
                                font.weight: Font.Bold
                                color: Theme.money
                            }
                            KitText {
                                text: screen.debtDuration
                                color: Theme.textSecondary
                            }
                            KitButton {
                                objectName: "payNowButton"
                                text: Texts.cap("pay_now")
                                icon: "payments"
                                filled: true
                                enabled: screen.canPayNow
                                onClicked: if (!screen.payNow())
                                               Feedback.error()
                            }
                        }
                    }
                }
            }

            GlassPanel {
                id: tasksPanel
                objectName: "tasksPanel"
                width: (sides.width - sides.spacing) / 2
                height: sides.height

                // Taller than the panel (a large interface scale), the offers scroll within it; the next one peeks in
                // at the panel's lower edge.
                Flickable {
                    id: tasksScroll
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    anchors.bottomMargin: 0
                    contentHeight: tasksColumn.height
                    bottomMargin: Theme.gap
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds

                    Column {
                        id: tasksColumn
                        width: tasksScroll.width
                        spacing: Theme.gap

                        KitText {
                            text: Texts.cap("contract_tasks")
                            font.pixelSize: Theme.sizeHeading
                            font.weight: Font.Bold
                        }

                        Repeater {
                            model: screen.hasTask ? [] : screen.tasks
                            OfferCard {
                                required property var modelData
                                required property int index
                                objectName: "taskOffer" + index
                                width: parent.width
                                title: modelData.title
                                text: modelData.text
                                technology: modelData.technology
                                design: modelData.design
                                buttonText: modelData.button
                                available: modelData.enabled
                                onTaken: screen.takeTask(index)
                            }
                        }

                        Column {
                            objectName: "runningTask"
                            visible: screen.hasTask
                            width: parent.width
                            spacing: Theme.unit * 2

                            KitText {
                                text: screen.taskTitle
                                font.pixelSize: Theme.sizeHeading
                                width: parent.width
                                elide: Text.ElideRight
                            }
                            TaskRow {
                                width: parent.width
                                icon: "memory"
                                colour: Theme.technology
                                value: screen.taskTechnology
                                text: screen.taskTechnologyText
                            }
                            TaskRow {
                                width: parent.width
                                icon: "palette"
                                colour: Theme.design
                                value: screen.taskDesign
                                text: screen.taskDesignText
                            }
                            TaskRow {
                                width: parent.width
                                icon: "schedule"
                                colour: Theme.accent
                                value: screen.taskTime
                                text: screen.taskTimeText
                            }
                            KitText {
                                text: screen.taskReward
                                font.pixelSize: Theme.sizeTitle
                                font.weight: Font.Bold
                                color: Theme.money
                            }
                            KitButton {
                                objectName: "giveUpTaskButton"
                                text: Texts.cap("give_up_task")
                                icon: "close"
                                onClicked: screen.removeTask()
                            }
                        }
                    }
                }
            }
        }

        // An advert watched to its end pays research points or money; the page only offers them.
        GlassPanel {
            id: advertsPanel
            objectName: "advertsPanel"
            anchors.bottom: parent.bottom
            width: parent.width
            height: advertOffers.implicitHeight + 2 * Theme.gap

            Row {
                id: advertOffers
                x: Theme.gap
                y: Theme.gap
                width: advertsPanel.width - 2 * Theme.gap
                spacing: Theme.gap

                KitText {
                    id: advertsTitle
                    anchors.verticalCenter: parent.verticalCenter
                    width: 320
                    text: Texts.cap("advert_offers")
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                }
                OfferCard {
                    objectName: "researchAdvertOffer"
                    width: (advertOffers.width - advertsTitle.width - 2 * advertOffers.spacing) / 2
                    title: Texts.cap("advert_research_title")
                    text: screen.researchAdvertText
                    buttonText: Texts.cap("advert_watch")
                    available: true
                    onTaken: screen.getResearchPointsForAds()
                }
                OfferCard {
                    objectName: "moneyAdvertOffer"
                    width: (advertOffers.width - advertsTitle.width - 2 * advertOffers.spacing) / 2
                    title: Texts.cap("advert_money_title")
                    text: screen.moneyAdvertText
                    buttonText: Texts.cap("advert_watch")
                    available: true
                    onTaken: screen.getMoneyForAds()
                }
            }
        }
    }
}
