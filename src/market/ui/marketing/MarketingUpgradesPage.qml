import QtQuick
import Brannoch.Kit
import Brannoch.Market

// The upgrades page of the marketing app: the channels' upgrades, paid with money and research points.
Item {
    id: upgradesPage
    required property MarketingAppScreen screen
    objectName: "marketingUpgradesPage"
    anchors.fill: parent
    visible: false

    GlassPanel {
        id: upgradesFigurePanel
        width: parent.width * 0.3
        height: parent.height
        Column {
            anchors.centerIn: parent
            spacing: Theme.gap
            MarketingFigure {
                anchors.horizontalCenter: parent.horizontalCenter
                value: upgradesPage.screen.upgradesProgress
                text: upgradesPage.screen.upgradesProgressText
                caption: Texts.cap("marketing_upgrades_progress")
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.unit
                MarketingCountedText {
                    id: upgradesBalance
                    objectName: "marketingUpgradesBalance"
                    value: upgradesPage.screen.balance
                    format: upgradesPage.screen.balanceFormat
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.unit
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    source: "image://sprite/icon.research"
                    sourceSize.width: Theme.sizeHeading
                    sourceSize.height: Theme.sizeHeading
                }
                MarketingCountedText {
                    id: upgradesPoints
                    objectName: "marketingUpgradesPoints"
                    value: upgradesPage.screen.points
                    format: "{0}"
                }
            }
        }
    }
    MarketingPulse {
        id: moneyPulse
        label: upgradesBalance
    }
    MarketingPulse {
        id: pointsPulse
        label: upgradesPoints
    }
    Column {
        anchors.left: upgradesFigurePanel.right
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        spacing: Theme.gap
        Repeater {
            model: upgradesPage.screen.upgrades
            MarketingUpgradeRow {
                required property var modelData
                model: modelData
                onClicked: {
                    const result = upgradesPage.screen.upgradeClick(modelData.key);
                    if (result === 0) {
                        Feedback.click();
                    } else if (result === 1) {
                        Feedback.success();
                    } else {
                        Feedback.error();
                        if (result === 2)
                            moneyPulse.restart();
                        if (result === 3)
                            pointsPulse.restart();
                    }
                }
            }
        }
    }
}
