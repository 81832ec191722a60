import QtQuick
import Brannoch.Kit
import Brannoch.Market

// The project's page of the marketing app: its announcement, then its weekly budgets.
Item {
    id: projectPage
    required property MarketingAppScreen screen
    objectName: "marketingProjectPage"
    anchors.fill: parent
    visible: false

    GlassPanel {
        id: hypePanel
        width: parent.width * 0.3
        height: parent.height
        Column {
            anchors.centerIn: parent
            spacing: Theme.gap
            MarketingFigure {
                id: hypeFigure
                objectName: "marketingHype"
                anchors.horizontalCenter: parent.horizontalCenter
                value: projectPage.screen.hype
                text: projectPage.screen.hypeValue + "%"
                caption: Texts.cap("hype")
            }
            MarketingCountedText {
                id: projectBalance
                objectName: "marketingBalance"
                anchors.horizontalCenter: parent.horizontalCenter
                value: projectPage.screen.balance
                format: projectPage.screen.balanceFormat
            }
        }
    }
    MarketingPulse {
        id: balancePulse
        label: projectBalance
    }
    GlassPanel {
        anchors.left: hypePanel.right
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        height: parent.height

        KitText {
            objectName: "marketingAnnouncementUnavailable"
            anchors.centerIn: parent
            width: parent.width - Theme.gap * 2
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Texts.cap(projectPage.screen.announcementUnavailable ? "marketing_announcement_unavailable" : "marketing_nothing_to_announce")
            secondary: true
            visible: projectPage.screen.projectState === 0
        }
        MarketingStepGroup {
            objectName: "marketingAnnouncementGroup"
            anchors.centerIn: parent
            width: parent.width - Theme.gap * 4
            spacing: Theme.gap
            shown: projectPage.screen.projectState === 1
            KitText {
                text: budgetSlider.text
                objectName: "marketingBudgetText"
            }
            SmallSlider {
                id: budgetSlider
                objectName: "marketingBudgetSlider"
                property string text: projectPage.screen.budgetText(value)
                width: parent.width
                value: projectPage.screen.budgetStart
            }
            KitText {
                text: timeSlider.text
                objectName: "marketingTimeText"
            }
            SmallSlider {
                id: timeSlider
                objectName: "marketingTimeSlider"
                property string text: projectPage.screen.timeText(value)
                width: parent.width
                value: projectPage.screen.timeStart
            }
            KitButton {
                objectName: "marketingStartPreparation"
                anchors.horizontalCenter: parent.horizontalCenter
                text: Texts.cap("marketing_start_preparation")
                icon: "schedule"
                filled: true
                onClicked: {
                    if (projectPage.screen.startPreparation(budgetSlider.value, timeSlider.value)) {
                        Feedback.click();
                    } else {
                        Feedback.error();
                        balancePulse.restart();
                    }
                }
            }
        }
        MarketingStepGroup {
            objectName: "marketingPreparationGroup"
            anchors.centerIn: parent
            width: parent.width - Theme.gap * 4
            spacing: Theme.gap
            shown: projectPage.screen.projectState === 2
            delayIn: 250
            KitText {
                objectName: "marketingPreparationText"
                text: projectPage.screen.preparationText
                font.pixelSize: Theme.sizeHeading
            }
            CustomProgressBar {
                id: preparationBar
                width: parent.width
                Component.onCompleted: setValue(projectPage.screen.preparationProgress)
                Connections {
                    target: projectPage.screen
                    function onChanged() {
                        preparationBar.valueTransition(projectPage.screen.preparationProgress);
                    }
                }
            }
        }
        KitButton {
            objectName: "marketingMakeAnnouncement"
            anchors.centerIn: parent
            opacity: projectPage.screen.projectState === 3 ? 1 : 0
            visible: opacity > 0
            Behavior on opacity {
                NumberAnimation {
                    duration: Theme.normal
                    easing.type: Easing.InOutQuad
                }
            }
            text: Texts.cap("marketing_make_announcement")
            icon: "campaign"
            filled: true
            onClicked: {
                if (projectPage.screen.makeAnnouncement()) {
                    Feedback.success();
                    hypeFigure.count("{0}%", 0, projectPage.screen.hypeValue, 0.5);
                } else {
                    Feedback.error();
                }
            }
        }
        MarketingStepGroup {
            objectName: "marketingProjectBudgets"
            x: Theme.gap
            y: Theme.gap
            width: parent.width - Theme.gap * 2
            spacing: Theme.unit
            shown: projectPage.screen.projectState === 4
            delayIn: 250
            KitText {
                objectName: "marketingProjectExpenses"
                text: projectPage.screen.projectExpensesText
                font.pixelSize: Theme.sizeHeading
            }
            Repeater {
                model: projectPage.screen.projectSliders
                MarketingFundingRow {
                    required property var modelData
                    model: modelData
                    onMoved: value => projectPage.screen.setFunding(false, modelData.key, value)
                }
            }
        }
    }
}
