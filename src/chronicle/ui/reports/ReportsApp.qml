import QtQuick
import Brannoch.Kit
import Brannoch.Desktop
import Brannoch.Development
import Brannoch.Market
import Brannoch.Chronicle

// The reports app: the statistics of the studio (a graph, three rings of the last 30 days and the totals) and the
// lists of closed years, game analyses and collections from bought rivals, each opening its own view. A year's
// graphs open full-screen. The close button steps back; opened from the year-end screen, it goes back there.
AppFrame {
    id: app
    objectName: "reportsApp"
    appKey: "Reports"
    icon: "insert_chart"
    title: screen.title
    handlesClose: true
    available: screen.available

    ReportsAppScreen {
        id: screen
        objectName: "reportsScreen"
        onViewChanged: app.showView(screen.view)
        onPanelsRefreshRequested: {
            pies.updateCharts();
            values.updateValues();
            graph.updateValue();
        }
    }
    StatisticsGraphPanel {
        id: graph
        onValuesChanged: instantly => {
            if (instantly) {
                fade.stop();
                graphGroup.opacity = 1;
                graphChart.values = graph.values;
            } else {
                fade.restart();
            }
        }
    }
    StatisticsPieChartsPanel {
        id: pies
    }
    StatisticsValuesPanel {
        id: values
    }

    onVisibleChanged: {
        if (visible) {
            screen.open();
            app.showView(screen.view, true);
        } else {
            screen.closed();
        }
    }
    onCloseRequested: {
        Feedback.click();
        if (!screen.closeButtonClick())
            app.app.close();
    }

    function drawGraph() {
        graphChart.values = graph.values;
    }

    readonly property var pages: [mainPage, yearPage, analysisPage, collectionPage, fullGraphPage]
    property Item currentPage: mainPage
    function showView(view, instantly) {
        const next = app.pages[view];
        if (instantly === true) {
            for (let i = 0; i < app.pages.length; ++i) {
                Animations.stop(app.pages[i]);
                app.pages[i].opacity = 1;
                app.pages[i].visible = app.pages[i] === next;
            }
            app.currentPage = next;
            return;
        }
        if (next === app.currentPage)
            return;
        Animations.switchCGs(app.currentPage, next, 0.25, 0.1);
        app.currentPage = next;
    }

    SequentialAnimation {
        id: fade
        NumberAnimation {
            target: graphGroup
            property: "opacity"
            to: 0
            duration: Theme.fast
        }
        ScriptAction {
            script: app.drawGraph()
        }
        NumberAnimation {
            target: graphGroup
            property: "opacity"
            to: 1
            duration: Theme.fast
        }
    }

    component Heading: KitText {
        font.pixelSize: Theme.sizeHeading
        font.weight: Font.Bold
        elide: Text.ElideRight
    }

    // A list of report buttons under its heading, or the sentence of what will appear there.
    component ReportList: Column {
        id: list
        property string heading
        property string emptyText
        property var buttons: []
        property string prefix
        signal chosen(int id)
        spacing: Theme.unit
        KitText {
            text: list.heading
            font.weight: Font.DemiBold
        }
        KitText {
            visible: list.buttons.length === 0
            width: list.width
            wrapMode: Text.WordWrap
            secondary: true
            text: list.emptyText
        }
        Flow {
            width: list.width
            spacing: Theme.unit
            visible: list.buttons.length > 0
            Repeater {
                model: list.buttons
                delegate: KitButton {
                    required property var modelData
                    required property int index
                    objectName: list.prefix + index
                    width: Math.min(implicitWidth, list.width)
                    text: modelData.label
                    onClicked: {
                        Feedback.click();
                        list.chosen(modelData.id);
                    }
                }
            }
        }
    }

    // One ring of the last 30 days with its legend and total, or the sign that nothing sold.
    component PieBlock: Item {
        id: block
        property var chart: ({})
        property string caption
        property string emptyIcon: "remove_shopping_cart"
        readonly property bool shown: chart.shown === true
        onChartChanged: ring.setLongValues(chart.values || [])

        KitText {
            id: blockCaption
            width: parent.width
            text: block.caption
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        RadialChart {
            id: ring
            objectName: "reportsRing"
            visible: block.shown
            anchors.top: blockCaption.bottom
            anchors.topMargin: Theme.unit * 2
            width: Math.min(block.width * 0.5, Theme.unit * 18)
            height: width
        }
        KitText {
            visible: block.shown
            anchors.left: ring.right
            anchors.leftMargin: Theme.unit * 2
            anchors.right: parent.right
            anchors.verticalCenter: ring.verticalCenter
            text: block.chart.total || ""
            wrapMode: Text.WordWrap
            font.weight: Font.DemiBold
        }
        Column {
            visible: block.shown
            anchors.top: ring.bottom
            anchors.topMargin: Theme.unit * 2
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: Theme.unit / 2
            Repeater {
                model: block.chart.legend || []
                delegate: Row {
                    id: legendLine
                    required property string modelData
                    required property int index
                    width: parent.width
                    spacing: Theme.unit
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.unit * 1.5
                        height: width
                        radius: width / 2
                        color: ring.colors[legendLine.index % ring.colors.length]
                    }
                    KitText {
                        width: parent.width - Theme.unit * 2.5
                        text: legendLine.modelData
                        font.pixelSize: Theme.sizeSmall
                        elide: Text.ElideRight
                    }
                }
            }
        }
        Column {
            objectName: "reportsNoSales"
            visible: !block.shown
            anchors.centerIn: parent
            spacing: Theme.unit
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: block.emptyIcon
                color: Theme.textSecondary
                font.pixelSize: Theme.sizeTitle
            }
            KitText {
                width: block.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Texts.cap("reports_no_sales")
                secondary: true
            }
        }
    }

    component ValueBar: Column {
        id: bar
        property string caption
        property real value: 0
        property string label
        property color tint: Theme.accent
        spacing: Theme.unit / 2
        onValueChanged: progress.setValue(value)
        Item {
            width: bar.width
            height: captionText.height
            KitText {
                id: captionText
                width: parent.width - valueText.width - Theme.unit
                text: bar.caption
                elide: Text.ElideRight
            }
            KitText {
                id: valueText
                anchors.right: parent.right
                text: bar.label
                font.weight: Font.DemiBold
            }
        }
        CustomProgressBar {
            id: progress
            width: bar.width
            graphic: bar.tint
            Component.onCompleted: progress.setValue(bar.value)
        }
    }

    // One side of a year's books: its lines, its total and the months, with a button to see them full-screen.
    component MoneyColumn: GlassPanel {
        id: money
        property string heading
        property string lines
        property string total
        property var months: []
        property color accent: Theme.money
        property string prefix
        signal fullScreen
        elevation: 1

        Heading {
            id: moneyHeading
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: Theme.unit * 4
            anchors.right: fullButton.left
            text: money.heading
        }
        KitButton {
            id: fullButton
            objectName: money.prefix + "FullScreen"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.unit * 3
            icon: "open_in_full"
            tooltip: Texts.cap("reports_full_screen")
            onClicked: {
                Feedback.click();
                money.fullScreen();
            }
        }
        RichLabel {
            id: linesLabel
            objectName: money.prefix + "Lines"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: moneyHeading.bottom
            anchors.margins: Theme.unit * 4
            height: Theme.sizeBody * 1.45 * 4
            markup: money.lines.length > 0 ? money.lines : Texts.cap("reports_nothing_booked")
            elide: Text.ElideNone
            wrapMode: Text.NoWrap
            lineHeight: 1.15
            color: money.lines.length > 0 ? Theme.text : Theme.textSecondary
        }
        RichLabel {
            id: totalLabel
            objectName: money.prefix + "Total"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: linesLabel.bottom
            anchors.leftMargin: Theme.unit * 4
            anchors.rightMargin: Theme.unit * 4
            anchors.topMargin: Theme.unit * 2
            markup: money.total
            font.weight: Font.Bold
            color: money.accent
        }
        ColumnChart {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: totalLabel.bottom
            anchors.bottom: monthRow.top
            anchors.leftMargin: Theme.unit * 4
            anchors.rightMargin: Theme.unit * 4
            anchors.topMargin: Theme.unit * 3
            anchors.bottomMargin: Theme.unit
            values: money.months
            color: money.accent
        }
        MonthRow {
            id: monthRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: Theme.unit * 4
            anchors.rightMargin: Theme.unit * 4
            anchors.bottomMargin: Theme.unit * 3
        }
    }

    // The months' initials under a year's twelve columns.
    component MonthRow: Row {
        id: months
        readonly property real cell: (width - Theme.unit * 11) / 12
        spacing: Theme.unit
        Repeater {
            model: 12
            delegate: KitText {
                required property int index
                width: months.cell
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeSmall
                secondary: true
                text: index + 1
            }
        }
    }

    // The main panel.
    Item {
        id: mainPage
        objectName: "reportsMain"
        anchors.fill: parent

        KitText {
            objectName: "reportsLocked"
            visible: !screen.available
            anchors.centerIn: parent
            width: parent.width * 0.6
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            secondary: true
            text: Texts.cap("reports_locked")
        }

        Item {
            anchors.fill: parent
            visible: screen.available
            readonly property real leftWidth: width * 0.6

            GlassPanel {
                id: graphPanel
                objectName: "reportsGraph"
                width: parent.leftWidth
                height: parent.height * 0.42 - Theme.gap / 2
                elevation: 1

                Row {
                    id: selectors
                    visible: graph.shown
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.margins: Theme.unit * 3
                    spacing: Theme.gap
                    ListButtonSelector {
                        id: seriesSelector
                        objectName: "reportsSeries"
                        model: graph.seriesNames
                        circular: true
                        onSelected: item => graph.selectSeries(item)
                        Component.onCompleted: selectItem(graph.series)
                    }
                    ListButtonSelector {
                        id: rangeSelector
                        objectName: "reportsRange"
                        model: graph.rangeNames
                        onSelected: item => graph.selectRange(item)
                        Connections {
                            target: graph
                            function onChanged() {
                                if (rangeSelector.selectedItem !== graph.range)
                                    rangeSelector.selectItem(graph.range);
                            }
                        }
                    }
                }
                Item {
                    id: graphGroup
                    visible: graph.shown
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: selectors.bottom
                    anchors.bottom: parent.bottom
                    anchors.margins: Theme.unit * 4
                    ColumnChart {
                        id: graphChart
                        objectName: "reportsGraphChart"
                        anchors.fill: parent
                        useTexts: true
                        // The short values only where a column has room for them.
                        minTextSize: Theme.unit * 9
                        color: Theme.accent
                    }
                }
                Column {
                    visible: !graph.shown
                    anchors.centerIn: parent
                    width: parent.width * 0.7
                    spacing: Theme.unit
                    Icon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "bar_chart"
                        color: Theme.textSecondary
                        font.pixelSize: Theme.sizeTitle
                    }
                    KitText {
                        objectName: "reportsGraphEmpty"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        secondary: true
                        text: Texts.cap("reports_graph_empty")
                    }
                }
            }

            GlassPanel {
                id: piePanel
                objectName: "reportsRings"
                anchors.top: graphPanel.bottom
                anchors.topMargin: Theme.gap
                anchors.bottom: parent.bottom
                width: parent.leftWidth
                elevation: 1

                Row {
                    anchors.fill: parent
                    anchors.margins: Theme.unit * 4
                    spacing: Theme.gap
                    readonly property real cell: (width - spacing * 2) / 3
                    PieBlock {
                        objectName: "reportsExpensesRing"
                        width: parent.cell
                        height: parent.height
                        caption: Texts.cap("reports_ring_expenses")
                        chart: pies.expenses
                    }
                    PieBlock {
                        objectName: "reportsIncomeRing"
                        width: parent.cell
                        height: parent.height
                        caption: Texts.cap("reports_ring_income")
                        chart: pies.income
                    }
                    PieBlock {
                        objectName: "reportsCopiesRing"
                        width: parent.cell
                        height: parent.height
                        caption: Texts.cap("reports_ring_copies")
                        chart: pies.copies
                    }
                }
            }

            GlassPanel {
                id: valuesPanel
                objectName: "reportsValues"
                anchors.left: graphPanel.right
                anchors.leftMargin: Theme.gap
                anchors.right: parent.right
                height: graphPanel.height
                elevation: 1

                Column {
                    anchors.fill: parent
                    anchors.margins: Theme.unit * 4
                    spacing: Theme.unit
                    Grid {
                        width: parent.width
                        columns: 2
                        rowSpacing: Theme.unit / 2
                        columnSpacing: Theme.gap
                        Repeater {
                            // Time, value, earned, spent, games, bugs, awards; the captions go with the bars.
                            model: [0, 1, 2, 3, 5, 7, 8]
                            delegate: KitText {
                                required property int modelData
                                width: (valuesPanel.width - Theme.unit * 8 - Theme.gap) / 2
                                text: values.labels[modelData] || ""
                                font.pixelSize: Theme.sizeSmall
                                elide: Text.ElideRight
                            }
                        }
                    }
                    Item {
                        width: 1
                        height: Theme.unit
                    }
                    ValueBar {
                        width: parent.width
                        caption: values.labels[4] || ""
                        value: values.bars[0]
                        label: values.barLabels[0]
                        tint: Theme.research
                    }
                    ValueBar {
                        width: parent.width
                        caption: values.labels[6] || ""
                        value: values.bars[1]
                        label: values.barLabels[1]
                        tint: Theme.caution
                    }
                    ValueBar {
                        width: parent.width
                        caption: values.labels[9] || ""
                        value: values.bars[2]
                        label: values.barLabels[2]
                        tint: Theme.accent
                    }
                }
            }

            GlassPanel {
                objectName: "reportsLists"
                anchors.left: valuesPanel.left
                anchors.right: parent.right
                anchors.top: piePanel.top
                anchors.bottom: parent.bottom
                elevation: 1

                Flickable {
                    id: listsScroll
                    objectName: "reportsListsScroll"
                    anchors.fill: parent
                    anchors.margins: Theme.unit * 4
                    contentHeight: lists.height
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    Column {
                        id: lists
                        width: listsScroll.width
                        spacing: Theme.gap
                        ReportList {
                            width: parent.width
                            prefix: "reportsYear_"
                            heading: Texts.cap("reports_years")
                            emptyText: Texts.cap("reports_years_empty")
                            buttons: screen.yearButtons
                            onChosen: id => screen.yearReportButtonClick(id)
                        }
                        ReportList {
                            width: parent.width
                            prefix: "reportsAnalysis_"
                            heading: Texts.cap("reports_analyses")
                            emptyText: Texts.cap("reports_analyses_empty")
                            buttons: screen.analysisButtons
                            onChosen: id => screen.gameAnalysisReportButtonClick(id)
                        }
                        ReportList {
                            width: parent.width
                            prefix: "reportsCollection_"
                            visible: screen.collectionButtons.length > 0
                            heading: Texts.cap("reports_collections")
                            buttons: screen.collectionButtons
                            onChosen: id => screen.companiesRevenueReportButtonClick(id)
                        }
                    }
                }
            }
        }
    }

    // A year's books.
    Item {
        id: yearPage
        objectName: "reportsYearReport"
        anchors.fill: parent
        visible: false

        Row {
            id: yearColumns
            width: parent.width
            height: parent.height - summary.height - Theme.gap
            spacing: Theme.gap
            MoneyColumn {
                width: (parent.width - Theme.gap) / 2
                height: parent.height
                prefix: "reportsIncome"
                heading: Texts.cap("income")
                lines: screen.incomeLines
                total: screen.incomeTotal
                months: screen.incomeMonths
                accent: screen.incomeColor
                onFullScreen: screen.yearReportGraphFullScreenClick(false)
            }
            MoneyColumn {
                width: (parent.width - Theme.gap) / 2
                height: parent.height
                prefix: "reportsExpenses"
                heading: Texts.cap("expenses")
                lines: screen.expenseLines
                total: screen.expenseTotal
                months: screen.expenseMonths
                accent: screen.expensesColor
                onFullScreen: screen.yearReportGraphFullScreenClick(true)
            }
        }
        GlassPanel {
            id: summary
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.control + Theme.unit * 4
            elevation: 1
            RichLabel {
                objectName: "reportsProfit"
                anchors.left: parent.left
                anchors.leftMargin: Theme.unit * 4
                anchors.verticalCenter: parent.verticalCenter
                markup: screen.profit
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.Bold
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: Theme.unit * 4
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.unit * 2
                KitText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.cap("balance")
                    secondary: true
                }
                KitText {
                    objectName: "reportsBalance"
                    anchors.verticalCenter: parent.verticalCenter
                    text: screen.balance
                    font.weight: Font.Bold
                }
            }
        }
    }

    // One of the year's graphs over the whole app.
    GlassPanel {
        id: fullGraphPage
        objectName: "reportsFullGraph"
        anchors.fill: parent
        visible: false
        elevation: 1

        Heading {
            id: fullHeading
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: Theme.unit * 5
            anchors.right: shrinkButton.left
            text: Texts.cap(screen.fullGraphExpenses ? "expenses" : "income") + " · "
                + (screen.fullGraphExpenses ? screen.expenseTotal : screen.incomeTotal)
        }
        KitButton {
            id: shrinkButton
            objectName: "reportsFullGraphClose"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.unit * 4
            icon: "close_fullscreen"
            tooltip: Texts.cap("reports_full_screen_close")
            onClicked: {
                Feedback.click();
                screen.closeYearReportGraph();
            }
        }
        ColumnChart {
            objectName: "reportsFullGraphChart"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: fullHeading.bottom
            anchors.bottom: fullMonths.top
            anchors.margins: Theme.unit * 5
            anchors.bottomMargin: Theme.unit
            useTexts: true
            values: screen.fullGraphExpenses ? screen.expenseMonths : screen.incomeMonths
            color: screen.fullGraphExpenses ? Theme.bad : Theme.money
        }
        MonthRow {
            id: fullMonths
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: Theme.unit * 5
            anchors.rightMargin: Theme.unit * 5
            anchors.bottomMargin: Theme.unit * 4
        }
    }

    // A game's analysis: its three pairs and how well each fits, or how much the aspect matters to the genre.
    GlassPanel {
        id: analysisPage
        objectName: "reportsAnalysis"
        anchors.centerIn: parent
        width: Math.min(parent.width, 1200)
        height: pairs.height + Theme.unit * 10
        visible: false
        elevation: 1

        Column {
            id: pairs
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.unit * 5
            spacing: Theme.gap
            Repeater {
                model: screen.analysisRows
                delegate: Rectangle {
                    id: pair
                    required property var modelData
                    objectName: "reportsPair"
                    width: pairs.width
                    height: Theme.control * 2
                    radius: Theme.radiusInner
                    color: Theme.glassInner

                    Image {
                        id: firstIcon
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.unit * 3
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.control
                        height: width
                        sourceSize.width: width
                        sourceSize.height: height
                        fillMode: Image.PreserveAspectFit
                        source: pair.modelData.icon1.length > 0 ? "image://sprite/" + pair.modelData.icon1 : ""
                    }
                    KitText {
                        anchors.left: firstIcon.right
                        anchors.leftMargin: Theme.unit * 2
                        anchors.right: circle.left
                        anchors.rightMargin: Theme.unit * 2
                        anchors.verticalCenter: parent.verticalCenter
                        text: pair.modelData.title1
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                    }
                    CompatibilityCircle {
                        id: circle
                        objectName: "reportsPairCircle"
                        anchors.centerIn: parent
                        diameter: Theme.control * 1.5
                        value: pair.modelData.importance ? 60 : pair.modelData.value
                        importance: pair.modelData.importance ? pair.modelData.value : -1
                        mode: CompatibilityCircle.IconAndText
                    }
                    KitText {
                        anchors.right: secondIcon.left
                        anchors.rightMargin: Theme.unit * 2
                        anchors.left: circle.right
                        anchors.leftMargin: Theme.unit * 2
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignRight
                        text: pair.modelData.title2
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                    }
                    Image {
                        id: secondIcon
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.unit * 3
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.control
                        height: width
                        sourceSize.width: width
                        sourceSize.height: height
                        fillMode: Image.PreserveAspectFit
                        source: pair.modelData.icon2.length > 0 ? "image://sprite/" + pair.modelData.icon2 : ""
                    }
                }
            }
        }
    }

    // A quarter's collection from the bought rivals.
    GlassPanel {
        id: collectionPage
        objectName: "reportsCollection"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        width: Math.min(parent.width, 1100)
        height: Math.min(parent.height, entries.height + Theme.unit * 10)
        visible: false
        elevation: 1

        Flickable {
            anchors.fill: parent
            anchors.margins: Theme.unit * 5
            contentHeight: entries.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: entries
                width: parent.width
                spacing: Theme.unit
                Repeater {
                    model: screen.collectionRows
                    delegate: CompanyRevenueRow {
                        required property var modelData
                        width: entries.width
                        logo: modelData.logo
                        title: modelData.title
                        revenue: modelData.revenue
                    }
                }
                Rectangle {
                    objectName: "reportsCollectionTotal"
                    width: entries.width
                    height: Theme.control + Theme.unit * 2
                    radius: Theme.radiusInner
                    color: Theme.glass
                    RichLabel {
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.unit * 3
                        anchors.verticalCenter: parent.verticalCenter
                        markup: screen.collectionTotal
                        font.weight: Font.Bold
                    }
                }
            }
        }
    }
}
