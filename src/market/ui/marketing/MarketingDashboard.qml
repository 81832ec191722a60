import QtQuick
import Brannoch.Kit
import Brannoch.Market

// The marketing dashboard: how well the campaigns work, what they cost each week and how far the channels are
// upgraded, with the project in the works and the products on sale, and the ways into the other pages.
Item {
    id: dashboard
    required property MarketingAppScreen screen
    signal openRequested(int page)
    objectName: "marketingDashboard"
    anchors.fill: parent

    // Each panel is scaled and faded in from nothing, 0.05 s after the one before; the project's and the products'
    // blocks take part only while they show.
    function popPanels() {
        const panels = [effectivenessPanel, projectBlock, productsBlock, expensesPanel, progressPanel, pageButtons];
        let delay = 0.05;
        for (let i = 0; i < panels.length; ++i) {
            const panel = panels[i];
            if ((i === 1 || i === 2) && !panel.visible)
                continue;
            // Transparent rather than hidden, so that the columns keep their places while the panels wait.
            Animations.stop(panel);
            panel.opacity = 0;
            Animations.scaleAndFadeIn(panel, 0.25, delay);
            delay += 0.05;
        }
    }

    GlassPanel {
        id: effectivenessPanel
        width: parent.width * 0.3
        height: parent.height - Theme.control - Theme.gap * 2
        MarketingFigure {
            objectName: "marketingEffectiveness"
            anchors.centerIn: parent
            value: dashboard.screen.effectiveness
            text: dashboard.screen.effectivenessText
            caption: Texts.cap("marketing_effectiveness")
        }
    }
    Column {
        id: middle
        anchors.left: effectivenessPanel.right
        anchors.leftMargin: Theme.gap
        width: parent.width * 0.4 - Theme.gap * 2
        spacing: Theme.gap

        GlassPanel {
            id: projectBlock
            objectName: "marketingProjectBlock"
            width: parent.width
            height: Theme.control * 4
            Image {
                id: projectPicture
                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                source: "image://sprite/" + (dashboard.screen.projectIsConsole ? "icon.console" : "icon.gameplay")
                sourceSize.width: Theme.control * 2
                sourceSize.height: Theme.control * 2
                visible: dashboard.screen.hasProject
            }
            Column {
                anchors.left: projectPicture.right
                anchors.leftMargin: Theme.gap
                anchors.right: parent.right
                anchors.rightMargin: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.unit
                KitText {
                    text: Texts.cap("marketing_current_project")
                    secondary: true
                }
                KitText {
                    objectName: "marketingProjectTitle"
                    width: parent.width
                    text: dashboard.screen.hasProject ? dashboard.screen.projectTitle : Texts.cap("marketing_no_project")
                    font.pixelSize: Theme.sizeHeading
                    font.bold: true
                    elide: Text.ElideRight
                }
                KitText {
                    objectName: "marketingProjectHype"
                    text: dashboard.screen.projectHypeText
                    visible: dashboard.screen.hasProject
                }
            }
        }
        GlassPanel {
            id: productsBlock
            objectName: "marketingProductsBlock"
            width: parent.width
            height: effectivenessPanel.height - Theme.control * 4 - Theme.gap
            clip: true
            RichLabel {
                x: Theme.gap
                y: Theme.gap
                width: parent.width - Theme.gap * 2
                height: parent.height - Theme.gap * 2
                markup: dashboard.screen.productsText
                visible: dashboard.screen.hasProducts
                elide: Text.ElideNone
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignTop
            }
            KitText {
                anchors.centerIn: parent
                text: Texts.cap("marketing_nothing_on_sale")
                secondary: true
                visible: !dashboard.screen.hasProducts
            }
        }
    }
    Column {
        anchors.left: middle.right
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        spacing: Theme.gap

        GlassPanel {
            id: expensesPanel
            width: parent.width
            height: Theme.control * 2
            KitText {
                objectName: "marketingWeeklyExpenses"
                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - Theme.gap * 2
                text: dashboard.screen.weeklyExpensesText
                font.pixelSize: Theme.sizeHeading
                elide: Text.ElideRight
            }
        }
        GlassPanel {
            id: progressPanel
            width: parent.width
            height: Theme.control * 2 + Theme.gap
            Column {
                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - Theme.gap * 2
                spacing: Theme.unit * 2
                KitText {
                    objectName: "marketingUpgradesProgress"
                    text: Texts.cap("marketing_upgrades_progress") + ": " + dashboard.screen.upgradesProgressText
                }
                CustomProgressBar {
                    id: upgradesBar
                    width: parent.width
                    Component.onCompleted: setValue(dashboard.screen.upgradesProgress)
                    Connections {
                        target: dashboard.screen
                        function onChanged() {
                            upgradesBar.valueTransition(dashboard.screen.upgradesProgress);
                        }
                    }
                }
            }
        }
    }
    Row {
        id: pageButtons
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        spacing: Theme.gap
        KitButton {
            objectName: "marketingOpenProject"
            text: Texts.cap("marketing_current_project")
            icon: "campaign"
            enabled: dashboard.screen.hasProject
            onClicked: dashboard.openRequested(1)
        }
        KitButton {
            objectName: "marketingOpenOnSale"
            text: Texts.cap("marketing_products_on_sale")
            icon: "storefront"
            onClicked: dashboard.openRequested(2)
        }
        KitButton {
            objectName: "marketingOpenUpgrades"
            text: Texts.cap("marketing_upgrades")
            icon: "upgrade"
            filled: true
            onClicked: dashboard.openRequested(3)
        }
    }
}
