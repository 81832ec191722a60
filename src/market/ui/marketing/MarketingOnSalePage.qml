import QtQuick
import Brannoch.Kit
import Brannoch.Market

// The products page of the marketing app: their popularity, and the budgets that market them all.
Item {
    id: onSalePage
    required property MarketingAppScreen screen
    objectName: "marketingOnSalePage"
    anchors.fill: parent
    visible: false

    GlassPanel {
        id: onSaleFigurePanel
        width: parent.width * 0.3
        height: parent.height
        Column {
            anchors.centerIn: parent
            spacing: Theme.gap
            MarketingFigure {
                objectName: "marketingOnSaleEffectiveness"
                anchors.horizontalCenter: parent.horizontalCenter
                value: onSalePage.screen.onSaleEffectiveness
                text: onSalePage.screen.onSaleEffectivenessText
                caption: Texts.cap("marketing_effectiveness")
            }
            KitText {
                objectName: "marketingOnSaleExpenses"
                anchors.horizontalCenter: parent.horizontalCenter
                text: onSalePage.screen.onSaleExpensesText
            }
        }
    }
    GlassPanel {
        id: productsPanel
        anchors.left: onSaleFigurePanel.right
        anchors.leftMargin: Theme.gap
        width: (parent.width - onSaleFigurePanel.width - Theme.gap * 2) / 2
        height: parent.height
        clip: true
        Column {
            x: Theme.gap
            y: Theme.gap
            width: parent.width - Theme.gap * 2
            spacing: Theme.unit
            KitText {
                text: Texts.cap("marketing_products_on_sale")
                font.pixelSize: Theme.sizeHeading
            }
            KitText {
                text: Texts.cap("marketing_nothing_on_sale")
                secondary: true
                visible: onSalePage.screen.products.length === 0
            }
            Repeater {
                model: onSalePage.screen.products
                MarketingProductRow {
                    required property var modelData
                    model: modelData
                }
            }
        }
    }
    GlassPanel {
        anchors.left: productsPanel.right
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        height: parent.height
        Column {
            x: Theme.gap
            y: Theme.gap
            width: parent.width - Theme.gap * 2
            spacing: Theme.unit
            KitText {
                text: Texts.cap("marketing_budgets")
                font.pixelSize: Theme.sizeHeading
            }
            Repeater {
                model: onSalePage.screen.onSaleSliders
                MarketingFundingRow {
                    required property var modelData
                    model: modelData
                    onMoved: value => onSalePage.screen.setFunding(true, modelData.key, value)
                }
            }
        }
    }
}
