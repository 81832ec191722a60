import QtQuick
import Brannoch.Kit
import Brannoch.Desktop
import Brannoch.Market

// The companies app: the ranking of the market with the player's company among the rivals and the market's totals,
// and behind it a card per company with its figures, revenue, games, platforms and news, the purchase panel and
// the player's rebranding. The close button steps back one level at a time.
AppFrame {
    id: app
    objectName: "companiesApp"
    appKey: "Companies"
    icon: "apartment"
    title: Texts.cap("app_companies")
    handlesClose: true

    CompaniesAppScreen {
        id: screen
    }
    onVisibleChanged: {
        if (visible) {
            screen.open();
            app.builtPages?.showLevel(0, true);
        } else {
            screen.close();
        }
    }
    onCloseRequested: {
        Feedback.click();
        if (!screen.back())
            app.app.close();
    }
    readonly property var summary: screen.summary

    openedPages: Item {
        id: body
        // The page shown for each level: list, card, games, platforms, news, card (purchase), rebranding (twice).
        readonly property var pages: [listPage, cardPage, gamesPage, platformsPage, newsPage, cardPage, rebrandingView, rebrandingView]
        property Item currentPage: listPage
        function showLevel(level, instantly) {
            const next = body.pages[level];
            rightInfo.shownFor(level !== 5);
            rebrandingView.showGrid(level === 7);
            if (instantly === true) {
                for (let i = 0; i < body.pages.length; ++i) {
                    Animations.stop(body.pages[i]);
                    body.pages[i].opacity = 1;
                    body.pages[i].visible = body.pages[i] === next;
                }
                body.currentPage = next;
                return;
            }
            if (next === body.currentPage)
                return;
            Animations.switchCGs(body.currentPage, next, 0.25, 0.1);
            body.currentPage = next;
        }
        Component.onCompleted: body.showLevel(screen.level, true)

        Connections {
            target: screen
            function onLevelChanged() {
                body.showLevel(screen.level);
            }
            function onBuyPanelOpened(key) {
                buyView.open(key);
            }
            function onRebrandingOpened() {
                rebrandingView.open();
            }
        }

        // The list: the player's summary and the market's totals on the left, the ranking on the right.
        Item {
            id: listPage
            objectName: "companiesList"
            anchors.fill: parent

            // A narrow page (a large interface scale) takes some of the summary's width for the ranking's names.
            Column {
                id: leftColumn
                width: Math.min(560, parent.width * 0.36)
                height: parent.height
                spacing: Theme.gap

                GlassPanel {
                    id: summary
                    objectName: "companiesPlayerSummary"
                    width: parent.width
                    height: 400
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            Feedback.click();
                            screen.openPlayerInfo();
                        }
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radius
                        color: Theme.glassHover
                        visible: summaryHover.hovered
                    }
                    HoverHandler {
                        id: summaryHover
                    }
                    CompanyLogo {
                        id: summaryLogo
                        x: Theme.gap
                        y: Theme.gap
                        width: 112
                        height: 112
                        key: screen.playerLogo
                        gradient: true
                        color1: screen.playerColor1
                        color2: screen.playerColor2
                        angle: screen.playerAngle
                    }
                    Column {
                        anchors.left: summaryLogo.right
                        anchors.leftMargin: Theme.gap
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.gap
                        anchors.verticalCenter: summaryLogo.verticalCenter
                        spacing: Theme.unit
                        KitText {
                            objectName: "companiesPlayerName"
                            width: parent.width
                            text: screen.playerTitle
                            font.family: screen.playerFont
                            font.pixelSize: Theme.sizeHeading
                            font.bold: true
                            elide: Text.ElideRight
                        }
                        KitText {
                            text: screen.playerEstablished
                            secondary: true
                        }
                    }
                    Column {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.margins: Theme.gap
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: Theme.gap
                        spacing: Theme.gap
                        CompanyFigureBar {
                            width: parent.width
                            value: app.summary.valueBar ?? 0
                            markup: app.summary.valueText ?? ""
                            graphic: Theme.money
                        }
                        CompanyFigureBar {
                            width: parent.width
                            value: app.summary.fansBar ?? 0
                            markup: app.summary.fansText ?? ""
                            graphic: Theme.fans
                        }
                        CompanyFigureBar {
                            width: parent.width
                            value: app.summary.incomeBar ?? 0
                            markup: app.summary.incomeText ?? ""
                            graphic: Theme.technology
                        }
                    }
                }
                GlassPanel {
                    width: parent.width
                    height: parent.height - summary.height - Theme.gap
                    Column {
                        anchors.fill: parent
                        anchors.margins: Theme.gap
                        spacing: Theme.unit * 2
                        KitText {
                            id: totalValue
                            objectName: "companiesTotalValue"
                            width: parent.width
                            text: screen.totalValueText
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                        ColumnChart {
                            width: parent.width
                            height: (parent.height - totalValue.height - totalRevenue.height - Theme.unit * 6) / 2
                            color: Theme.money
                            values: screen.totalValues
                        }
                        KitText {
                            id: totalRevenue
                            objectName: "companiesTotalRevenue"
                            width: parent.width
                            text: screen.totalRevenueText
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                        ColumnChart {
                            width: parent.width
                            height: (parent.height - totalValue.height - totalRevenue.height - Theme.unit * 6) / 2
                            color: Theme.technology
                            values: screen.totalRevenues
                        }
                    }
                }
            }
            GlassPanel {
                anchors.left: leftColumn.right
                anchors.leftMargin: Theme.gap
                anchors.right: parent.right
                height: parent.height
                ListView {
                    id: ranking
                    objectName: "companiesRanking"
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    clip: true
                    spacing: Theme.unit
                    model: screen.rows
                    boundsBehavior: Flickable.StopAtBounds
                    delegate: CompanyListRow {
                        width: ranking.width
                        companies: screen
                        onChosen: index => screen.openCompanyInfo(index)
                    }
                }
            }
        }

        // The card of one company: logo, name and its lists on the left; figures, revenue and deals on the right.
        Item {
            id: cardPage
            objectName: "companyCard"
            anchors.fill: parent
            visible: false

            GlassPanel {
                id: cardLeft
                width: 560
                height: parent.height
                CompanyLogo {
                    id: cardLogo
                    objectName: "companyCardLogo"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Theme.gap * 2
                    width: 240
                    height: 240
                    key: screen.cardPlayer ? screen.playerLogo : screen.cardLogo
                    gradient: screen.cardPlayer
                    color1: screen.playerColor1
                    color2: screen.playerColor2
                    angle: screen.playerAngle
                }
                KitText {
                    id: cardTitle
                    objectName: "companyCardTitle"
                    anchors.top: cardLogo.bottom
                    anchors.topMargin: Theme.gap
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width - Theme.gap * 2
                    horizontalAlignment: Text.AlignHCenter
                    text: screen.cardPlayer ? screen.playerTitle : screen.cardTitle
                    font.family: screen.cardPlayer ? screen.playerFont : Theme.font
                    font.pixelSize: Theme.sizeTitle
                    font.bold: true
                    elide: Text.ElideRight
                }
                KitText {
                    id: cardSubtitle
                    anchors.top: cardTitle.bottom
                    anchors.topMargin: Theme.unit
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width - Theme.gap * 2
                    horizontalAlignment: Text.AlignHCenter
                    text: screen.cardSubtitle
                    secondary: true
                    elide: Text.ElideRight
                }
                Column {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: Theme.gap
                    spacing: Theme.unit * 2
                    KitButton {
                        objectName: "companyGamesButton"
                        width: parent.width
                        icon: "sports_esports"
                        text: Texts.cap("companies_games")
                        visible: screen.showGames
                        onClicked: screen.openGames()
                    }
                    KitButton {
                        objectName: "companyPlatformsButton"
                        width: parent.width
                        icon: "videogame_asset"
                        text: Texts.cap("companies_platforms")
                        visible: screen.showPlatforms
                        onClicked: screen.openConsoles()
                    }
                    KitButton {
                        objectName: "companyNewsButton"
                        width: parent.width
                        icon: "newspaper"
                        text: Texts.cap("companies_news")
                        visible: screen.showNews
                        onClicked: screen.openNews()
                    }
                }
            }

            // The right part: the figures and the deals, or in their place the purchase panel.
            Item {
                id: rightPart
                anchors.left: cardLeft.right
                anchors.leftMargin: Theme.gap
                anchors.right: parent.right
                height: parent.height

                GlassPanel {
                    id: rightInfo
                    objectName: "companyCardInfo"
                    anchors.fill: parent
                    property bool shown: true
                    function shownFor(show) {
                        if (show === rightInfo.shown)
                            return;
                        rightInfo.shown = show;
                        if (show)
                            Animations.switchCGs(buyView, rightInfo, 0.25, 0.1);
                        else
                            Animations.switchCGs(rightInfo, buyView, 0.25, 0.1);
                    }

                    RichLabel {
                        id: cardState
                        objectName: "companyCardState"
                        x: Theme.gap * 2
                        y: Theme.gap * 2
                        width: parent.width - Theme.gap * 4
                        markup: screen.cardState
                        lineHeight: 1.3
                        elide: Text.ElideNone
                        wrapMode: Text.Wrap
                    }
                    KitText {
                        id: chartCaption
                        anchors.top: cardState.bottom
                        anchors.topMargin: Theme.gap * 2
                        x: Theme.gap * 2
                        text: Texts.cap("companies_monthly_revenue")
                        secondary: true
                    }
                    ColumnChart {
                        objectName: "companyRevenueChart"
                        anchors.top: chartCaption.bottom
                        anchors.topMargin: Theme.gap
                        anchors.bottom: buttons.top
                        anchors.bottomMargin: Theme.gap * 2
                        x: Theme.gap * 2
                        width: parent.width - Theme.gap * 4
                        color: Theme.money
                        values: screen.cardChart
                    }
                    KitText {
                        anchors.centerIn: parent
                        visible: !screen.cardHasRevenue
                        text: Texts.cap("companies_no_revenue")
                        secondary: true
                    }

                    // The deals: buy or sell a rival, rebrand the player's company; a sale asks to be confirmed.
                    Row {
                        id: buttons
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: Theme.gap * 2
                        spacing: Theme.gap
                        visible: !screen.confirmingSale
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: Theme.unit
                            visible: screen.showOwned
                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "verified"
                                color: Theme.accent
                                font.pixelSize: Theme.sizeHeading
                            }
                            KitText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: Texts.cap("companies_owned")
                                color: Theme.accent
                            }
                        }
                        KitButton {
                            objectName: "companySellButton"
                            width: 280
                            icon: "sell"
                            text: Texts.cap("sell")
                            visible: screen.showOwned
                            onClicked: screen.sellButtonClick()
                        }
                        KitButton {
                            id: buyButton
                            objectName: "companyBuyButton"
                            width: 360
                            filled: true
                            icon: "shopping_cart"
                            text: screen.buyText
                            visible: screen.showBuy
                            onClicked: {
                                if (screen.buyButtonClicked() === 2)
                                    Animations.pulse(buyButton);
                            }
                        }
                        KitButton {
                            id: rebrandingButton
                            objectName: "companyRebrandingButton"
                            width: 360
                            filled: true
                            icon: "auto_fix_high"
                            text: screen.rebrandingText
                            visible: screen.cardPlayer
                            onClicked: {
                                if (screen.rebrandingButtonClick() === 2)
                                    Animations.pulse(rebrandingButton);
                            }
                        }
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: Theme.gap * 2
                        spacing: Theme.gap
                        visible: screen.confirmingSale
                        KitText {
                            objectName: "companySellPrice"
                            anchors.verticalCenter: parent.verticalCenter
                            text: screen.sellText
                            color: Theme.money
                            font.pixelSize: Theme.sizeHeading
                            font.bold: true
                        }
                        KitButton {
                            objectName: "companySellCancel"
                            width: 240
                            icon: "close"
                            text: Texts.cap("cancel")
                            onClicked: screen.cancelSellClick()
                        }
                        KitButton {
                            objectName: "companySellConfirm"
                            width: 280
                            filled: true
                            icon: "check"
                            text: Texts.cap("confirm")
                            onClicked: screen.confirmSellClick()
                        }
                    }
                }
                CompanyBuyView {
                    id: buyView
                    anchors.fill: parent
                    visible: false
                }
            }
        }

        // The lists behind the card.
        GlassPanel {
            id: gamesPage
            objectName: "companyGames"
            anchors.fill: parent
            visible: false
            ListView {
                id: gamesList
                anchors.fill: parent
                anchors.margins: Theme.gap
                clip: true
                spacing: Theme.unit
                model: screen.games
                boundsBehavior: Flickable.StopAtBounds
                delegate: CompanyItemRow {
                    required property var modelData
                    required property int index
                    objectName: "companyGameRow" + index
                    width: gamesList.width
                    icon: modelData.icon
                    title: modelData.title
                    date: modelData.date
                    trailing: modelData.rating
                }
            }
            KitText {
                anchors.centerIn: parent
                visible: gamesList.count === 0
                text: Texts.cap("companies_no_games")
                secondary: true
            }
        }
        GlassPanel {
            id: platformsPage
            objectName: "companyPlatforms"
            anchors.fill: parent
            visible: false
            ListView {
                id: platformsList
                anchors.fill: parent
                anchors.margins: Theme.gap
                clip: true
                spacing: Theme.unit
                model: screen.platforms
                boundsBehavior: Flickable.StopAtBounds
                delegate: CompanyItemRow {
                    required property var modelData
                    width: platformsList.width
                    icon: modelData.icon
                    title: modelData.title
                    date: modelData.date
                    trailing: modelData.available ? modelData.popularityText : Texts.cap("companies_support_ended")
                    bar: modelData.available ? modelData.popularity : -1
                }
            }
        }
        GlassPanel {
            id: newsPage
            objectName: "companyNews"
            anchors.fill: parent
            visible: false
            Flickable {
                id: newsFlick
                anchors.fill: parent
                anchors.margins: Theme.gap * 2
                clip: true
                contentHeight: newsLabel.height
                boundsBehavior: Flickable.StopAtBounds
                RichLabel {
                    id: newsLabel
                    objectName: "companyNewsText"
                    width: newsFlick.width
                    markup: screen.newsText
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                }
            }
        }

        CompanyRebrandingView {
            id: rebrandingView
            anchors.fill: parent
            visible: false
            onGridRequested: screen.openLogoGrid()
            onLogoTaken: screen.closeLogoGrid()
            onLeave: screen.back()
        }
    }
}
