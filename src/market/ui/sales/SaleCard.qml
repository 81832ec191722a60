import QtQuick
import Brannoch.Kit
import Brannoch.Market

// One product on sale: its title, its weekly revenues as columns, what it earned in all and this week, its
// popularity, and for a game the analysis and the patch while the staff is free; for a console its stock and its
// share of the market.
GlassPanel {
    id: panel
    objectName: "saleCard"

    required property string key
    required property SaleCardsScreen screen
    // The card's title and buttons, read again only when they change: the screen calls this card alone with a day's
    // figures.
    property var card: panel.screen.card(panel.key)
    readonly property bool isConsole: card.isConsole === true
    /// The card stands where the column can be seen (the HUD scrolls a column taller than the window). Out of sight
    /// its revenue does not count and a day's figures leave its chart and bars; it shows them as it comes back.
    property bool inSight: true
    property bool figuresBehind: false

    // Where the day's order puts the card in the column.
    y: {
        panel.screen.layoutRevision;
        return panel.screen.topOf(panel.key);
    }
    height: content.implicitHeight + 2 * Theme.gap
    onHeightChanged: panel.screen.setCardHeight(panel.key, panel.height)
    transformOrigin: Item.Top
    Behavior on y {
        NumberAnimation {
            duration: 500
            easing.type: Easing.InOutQuad
        }
    }

    // The screen's calls: the buttons have changed, and a day's revenue has come.
    function buttonsChanged() {
        panel.card = panel.screen.card(panel.key);
    }
    function chartMoved(shift, seconds, popularityValue, stockValue, shareValue) {
        if (!panel.inSight) {
            panel.figuresBehind = true;
            return;
        }
        chart.setValues(panel.screen.chartOf(panel.key), true, shift, seconds);
        popularity.valueTransition(popularityValue, seconds);
        stock.valueTransition(stockValue, seconds);
        share.valueTransition(shareValue, seconds);
    }

    Component.onCompleted: {
        panel.screen.attachCard(panel.key, panel);
        panel.screen.setCardHeight(panel.key, panel.height);
        chart.setValues(card.chart, false);
        popularity.setValue(card.popularity);
        stock.setValue(card.stock);
        share.setValue(card.marketShare);
        if (card.animateIn) {
            panel.scale = 0;
            panel.opacity = 0;
            appear.start();
            panel.screen.appeared(panel.key);
        }
    }

    onInSightChanged: {
        panel.screen.showRevenueOn(panel.key, panel.inSight ? revenue : null);
        if (panel.inSight && panel.figuresBehind) {
            panel.figuresBehind = false;
            panel.card = panel.screen.card(panel.key);
            chart.setValues(panel.card.chart, false);
            popularity.setValue(panel.card.popularity);
            stock.setValue(panel.card.stock);
            share.setValue(panel.card.marketShare);
        }
    }

    Connections {
        target: panel.screen
        function onCardsChanged() {
            panel.card = panel.screen.card(panel.key);
        }
    }

    ParallelAnimation {
        id: appear
        NumberAnimation {
            target: panel
            property: "scale"
            to: 1
            duration: 500
            easing.type: Easing.OutBack
        }
        NumberAnimation {
            target: panel
            property: "opacity"
            to: 1
            duration: 500
        }
    }
    ParallelAnimation {
        running: panel.card.leaving === true
        NumberAnimation {
            target: panel
            property: "scale"
            to: 0
            duration: 500
            easing.type: Easing.InQuad
        }
        NumberAnimation {
            target: panel
            property: "opacity"
            to: 0
            duration: 500
        }
    }

    Column {
        id: content
        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * Theme.gap
        spacing: Theme.unit * 1.5

        // The title, and at its right end a game's two deeds, each while the staff is free.
        Item {
            width: parent.width
            height: Theme.control
            KitText {
                objectName: "saleCardTitle"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - (deeds.visible ? deeds.width + Theme.unit * 2 : 0)
                text: panel.card.title || ""
                textFormat: Text.PlainText
                font.pixelSize: Theme.sizeBody
                font.weight: Font.DemiBold
            }
            Row {
                id: deeds
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: !panel.isConsole
                spacing: Theme.unit
                layoutDirection: Qt.RightToLeft
                KitButton {
                    objectName: "saleCardAnalysis"
                    icon: "insights"
                    tooltip: Texts.cap("sale_card_analyse")
                    tooltipEndsAtRight: true
                    enabled: panel.card.analysisShown === true
                    scale: enabled ? 1 : 0
                    visible: scale > 0
                    Behavior on scale {
                        NumberAnimation {
                            duration: 250
                            easing.type: Easing.OutBack
                        }
                    }
                    onClicked: panel.screen.analyse(panel.key)
                }
                KitButton {
                    objectName: "saleCardPatch"
                    icon: "healing"
                    tooltip: Texts.cap("sale_card_patch")
                    tooltipEndsAtRight: true
                    enabled: panel.card.patchShown === true
                    scale: enabled ? 1 : 0
                    visible: scale > 0
                    Behavior on scale {
                        NumberAnimation {
                            duration: 250
                            easing.type: Easing.OutBack
                        }
                    }
                    onClicked: panel.screen.patch(panel.key)
                }
            }
        }
        FixedColumnChart {
            id: chart
            objectName: "saleCardChart"
            width: parent.width
            height: 64
        }
        Item {
            width: parent.width
            height: revenue.implicitHeight
            KitText {
                id: revenueLabel
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                // A caption cut short says nothing: where a large studio's figures leave it no room, the green
                // figures under the chart stand alone.
                visible: implicitWidth <= parent.width - revenue.implicitWidth - Theme.unit
                secondary: true
                font.pixelSize: Theme.sizeSmall
                text: Texts.cap("revenue")
            }
            KitText {
                id: revenue
                objectName: "saleCardRevenue"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignRight
                color: Theme.money
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.DemiBold
                // Counted on by the screen, which writes the text while the card is in sight.
                Component.onCompleted: panel.screen.showRevenueOn(panel.key, panel.inSight ? revenue : null)
            }
        }
        Row {
            width: parent.width
            spacing: Theme.unit * 2
            Icon {
                id: popularityIcon
                anchors.verticalCenter: parent.verticalCenter
                name: "favorite"
                color: Theme.fans
                font.pixelSize: Theme.sizeSmall
            }
            CustomProgressBar {
                id: popularity
                objectName: "saleCardPopularity"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - popularityIcon.width - parent.spacing
                height: Theme.unit
                graphic: Theme.fans
            }
        }
        // A console's stock and its share of the market.
        Column {
            visible: panel.isConsole
            width: parent.width
            height: visible ? implicitHeight : 0
            spacing: Theme.unit
            Row {
                width: parent.width
                spacing: Theme.unit * 2
                KitText {
                    id: stockLabel
                    width: 160
                    secondary: true
                    font.pixelSize: Theme.sizeSmall
                    text: Texts.cap("sale_card_stock")
                }
                CustomProgressBar {
                    id: stock
                    objectName: "saleCardStock"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - stockLabel.width - parent.spacing
                    height: Theme.unit
                    graphic: Theme.caution
                }
            }
            Row {
                width: parent.width
                spacing: Theme.unit * 2
                KitText {
                    id: shareLabel
                    width: 160
                    secondary: true
                    font.pixelSize: Theme.sizeSmall
                    text: Texts.cap("sale_card_market_share")
                }
                CustomProgressBar {
                    id: share
                    objectName: "saleCardMarketShare"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - shareLabel.width - parent.spacing
                    height: Theme.unit
                    graphic: Theme.technology
                }
            }
        }
    }
}
