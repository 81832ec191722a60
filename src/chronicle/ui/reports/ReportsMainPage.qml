import QtQuick
import Brannoch.Kit
import Brannoch.Chronicle

// The reports app's first page: the graph of a chosen series and range, three rings of the last 30 days, the
// totals, and the lists of closed years, game analyses and collections, each opening its own view.
Item {
    id: mainPage
    objectName: "reportsMain"
    anchors.fill: parent
    required property ReportsAppScreen screen
    required property StatisticsGraphPanel graph
    required property StatisticsPieChartsPanel pies
    required property StatisticsValuesPanel values

    function drawGraph() {
        graphChart.values = mainPage.graph.values;
    }
    /// Shows the graph panel's values, at once or fading the chart out and in.
    function showGraph(instantly) {
        if (instantly) {
            fade.stop();
            graphGroup.opacity = 1;
            mainPage.drawGraph();
        } else {
            fade.restart();
        }
    }

    KitText {
        objectName: "reportsLocked"
        visible: !mainPage.screen.available
        anchors.centerIn: parent
        width: parent.width * 0.6
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        secondary: true
        text: Texts.cap("reports_locked")
    }

    Item {
        anchors.fill: parent
        visible: mainPage.screen.available
        readonly property real leftWidth: width * 0.6

        GlassPanel {
            id: graphPanel
            objectName: "reportsGraph"
            width: parent.leftWidth
            height: parent.height * 0.42 - Theme.gap / 2
            elevation: 1

            Row {
                id: selectors
                visible: mainPage.graph.shown
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.margins: Theme.unit * 3
                spacing: Theme.gap
                ListButtonSelector {
                    id: seriesSelector
                    objectName: "reportsSeries"
                    model: mainPage.graph.seriesNames
                    circular: true
                    onSelected: item => mainPage.graph.selectSeries(item)
                    Component.onCompleted: selectItem(mainPage.graph.series)
                }
                ListButtonSelector {
                    id: rangeSelector
                    objectName: "reportsRange"
                    model: mainPage.graph.rangeNames
                    onSelected: item => mainPage.graph.selectRange(item)
                    Component.onCompleted: selectItem(mainPage.graph.range)
                    Connections {
                        target: graph
                        function onChanged() {
                            if (rangeSelector.selectedItem !== mainPage.graph.range)
                                rangeSelector.selectItem(mainPage.graph.range);
                        }
                    }
                }
            }
            Item {
                id: graphGroup
                visible: mainPage.graph.shown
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
                visible: !mainPage.graph.shown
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

            // The rings stand in the middle of a tall panel (a small interface scale), their captions in line.
            Row {
                id: rings
                anchors.fill: parent
                anchors.margins: Theme.unit * 4
                spacing: Theme.gap
                readonly property real cell: (width - spacing * 2) / 3
                readonly property real content: Math.max(expensesRing.contentHeight, incomeRing.contentHeight, copiesRing.contentHeight)
                readonly property real captionTop: Math.max(0, (height - content) / 2)
                PieBlock {
                    id: expensesRing
                    objectName: "reportsExpensesRing"
                    width: parent.cell
                    height: parent.height
                    captionTop: rings.captionTop
                    caption: Texts.cap("reports_ring_expenses")
                    chart: mainPage.pies.expenses
                }
                PieBlock {
                    id: incomeRing
                    objectName: "reportsIncomeRing"
                    width: parent.cell
                    height: parent.height
                    captionTop: rings.captionTop
                    caption: Texts.cap("reports_ring_income")
                    chart: mainPage.pies.income
                }
                PieBlock {
                    id: copiesRing
                    objectName: "reportsCopiesRing"
                    width: parent.cell
                    height: parent.height
                    captionTop: rings.captionTop
                    caption: Texts.cap("reports_ring_copies")
                    chart: mainPage.pies.copies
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

            // At a large interface scale the values scroll within the panel, with a mark, rather than run over the
            // next one.
            Flickable {
                id: valuesScroll
                anchors.fill: parent
                anchors.margins: Theme.unit * 4
                anchors.topMargin: Theme.unit * 3
                anchors.bottomMargin: Theme.unit * 3
                contentHeight: valuesColumn.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                // The values keep to a readable width, in the middle of a wide panel (a small interface scale).
                Column {
                    id: valuesColumn
                    x: (valuesScroll.width - width) / 2
                    width: Math.min(valuesScroll.width, Theme.unit * 120)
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
                                width: (valuesColumn.width - Theme.gap) / 2
                                text: mainPage.values.labels[modelData] || ""
                                font.pixelSize: Theme.sizeSmall
                                elide: Text.ElideRight
                            }
                        }
                    }
                    ValueBar {
                        width: parent.width
                        caption: mainPage.values.labels[4] || ""
                        value: mainPage.values.bars[0]
                        label: mainPage.values.barLabels[0]
                        tint: Theme.research
                    }
                    ValueBar {
                        width: parent.width
                        caption: mainPage.values.labels[6] || ""
                        value: mainPage.values.bars[1]
                        label: mainPage.values.barLabels[1]
                        tint: Theme.caution
                    }
                    ValueBar {
                        width: parent.width
                        caption: mainPage.values.labels[9] || ""
                        value: mainPage.values.bars[2]
                        label: mainPage.values.barLabels[2]
                        tint: Theme.accent
                    }
                }
            }
            ScrollMark {
                anchors.right: parent.right
                anchors.rightMargin: Theme.unit
                view: valuesScroll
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
                    property bool placed: false
                    onPositioningComplete: lists.placed = true
                    ReportList {
                        width: parent.width
                        prefix: "reportsYear_"
                        heading: Texts.cap("reports_years")
                        emptyText: Texts.cap("reports_years_empty")
                        buttons: mainPage.screen.yearButtons
                        scroller: listsScroll
                        scrollerPlaced: lists.placed
                        onChosen: id => mainPage.screen.yearReportButtonClick(id)
                    }
                    ReportList {
                        width: parent.width
                        prefix: "reportsAnalysis_"
                        heading: Texts.cap("reports_analyses")
                        emptyText: Texts.cap("reports_analyses_empty")
                        buttons: mainPage.screen.analysisButtons
                        scroller: listsScroll
                        scrollerPlaced: lists.placed
                        onChosen: id => mainPage.screen.gameAnalysisReportButtonClick(id)
                    }
                    ReportList {
                        width: parent.width
                        prefix: "reportsCollection_"
                        visible: mainPage.screen.collectionButtons.length > 0
                        heading: Texts.cap("reports_collections")
                        buttons: mainPage.screen.collectionButtons
                        scroller: listsScroll
                        scrollerPlaced: lists.placed
                        onChosen: id => mainPage.screen.companiesRevenueReportButtonClick(id)
                    }
                }
            }
            ScrollMark {
                anchors.right: parent.right
                anchors.rightMargin: Theme.unit
                view: listsScroll
            }
        }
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
            script: mainPage.drawGraph()
        }
        NumberAnimation {
            target: graphGroup
            property: "opacity"
            to: 1
            duration: Theme.fast
        }
    }

    // A list of report buttons under its heading, or the sentence of what will appear there. A long career holds
    // hundreds of reports: a button is built only while it stands within a panel's height of sight, and a bare
    // slot of its width keeps its place in the flow.
    component ReportList: Column {
        id: list
        property string heading
        property string emptyText
        property var buttons: []
        property string prefix
        /// The lists' scroll, whose view decides which buttons are built, and whether its lists stand in place.
        property Flickable scroller
        property bool scrollerPlaced: false
        signal chosen(int id)
        spacing: Theme.unit
        // The slots stand at the flow's origin until it has placed them.
        property bool placed: false
        onButtonsChanged: list.placed = false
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
        FontMetrics {
            id: labelMetrics
            font.family: Theme.font
            font.pixelSize: Theme.sizeBody
            font.weight: Font.DemiBold
        }
        Flow {
            id: flow
            width: list.width
            spacing: Theme.unit
            visible: list.buttons.length > 0
            onPositioningComplete: list.placed = true
            Repeater {
                model: list.buttons
                delegate: Item {
                    id: slot
                    required property var modelData
                    required property int index
                    readonly property real placeInLists: list.y + flow.y + slot.y
                    readonly property bool near: list.placed && list.scrollerPlaced && list.scroller !== null
                                                 && slot.placeInLists + slot.height >= list.scroller.contentY - list.scroller.height
                                                 && slot.placeInLists <= list.scroller.contentY + 2 * list.scroller.height
                    // A kit button's width, from its label, until the button itself stands here.
                    width: built.item !== null ? built.implicitWidth : Math.min(Math.max(Theme.control, Math.ceil(labelMetrics.advanceWidth(modelData.label)) + 2 * Theme.gap), list.width)
                    height: Theme.control
                    Loader {
                        id: built
                        active: slot.near
                        sourceComponent: KitButton {
                            objectName: list.prefix + slot.index
                            width: Math.min(implicitWidth, list.width)
                            text: slot.modelData.label
                            onClicked: {
                                Feedback.click();
                                list.chosen(slot.modelData.id);
                            }
                        }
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
        /// Where the caption stands, and how tall the caption, ring and legend are together.
        property real captionTop: 0
        readonly property real contentHeight: blockCaption.height + ring.height + legend.height + Theme.unit * 4
        readonly property bool shown: chart.shown === true
        onChartChanged: ring.setLongValues(chart.values || [])

        // A narrow block (a large interface scale) gives its caption a second line and draws its ring smaller,
        // so that the legend still fits below it.
        KitText {
            id: blockCaption
            y: block.captionTop
            width: parent.width
            text: block.caption
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
            maximumLineCount: 2
        }
        RadialChart {
            id: ring
            objectName: "reportsRing"
            visible: block.shown
            anchors.top: blockCaption.bottom
            anchors.topMargin: Theme.unit * 2
            width: Math.max(Theme.unit * 8, Math.min(block.width * 0.5, Theme.unit * 30, block.height - blockCaption.height - legend.height - Theme.unit * 4))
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
            id: legend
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
}
