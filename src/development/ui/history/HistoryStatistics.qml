import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The statistics page the histories share: the revenue, the weeks that earned something as columns with their
// short figure over them and their week under them, and the expenses. The pointer over a column shows its week's
// whole figure. `prefix` names its texts for each history ("gamesHistory" gives "gamesHistoryRevenue").
Item {
    id: statistics
    property string prefix
    required property HistoryStatisticsScreen figures
    // The columns are built only while the page shows.
    readonly property bool built: visible
    // Over the chart stands room for a week's whole figure above the tallest column.
    readonly property real figureRoom: Math.max(Theme.gap, figureSize.height + Theme.unit)

    /// Where a week's whole figure, from `left` to `right` across the chart, stands clear of every column and
    /// short figure under it.
    function figureTop(left, right, height) {
        let top = chart.height
        for (let i = 0; i < chart.count; ++i) {
            const start = i * (chart.columnWidth + chart.spacing)
            if (start < right && start + chart.columnWidth > left)
                top = Math.min(top, chart.columnTop(i))
        }
        return top - height - Theme.unit
    }

    TooltipBubble {
        id: figureSize
        visible: false
        text: "0"
    }

    KitText {
        id: revenueLabel
        objectName: statistics.prefix + "Revenue"
        width: parent.width
        text: statistics.figures.revenueText
        font.pixelSize: Theme.sizeHeading
        font.weight: Font.Bold
        color: Theme.money
    }
    ColumnChart {
        id: chart
        objectName: statistics.prefix + "Weeks"
        anchors.top: revenueLabel.bottom
        anchors.topMargin: statistics.figureRoom
        // No taller than the page holds at the reference scale, so that a small interface scale does not stretch a
        // few weeks into towers.
        height: Math.max(0, Math.min(statistics.height - revenueLabel.height - weekNames.height - expensesLabel.height
            - statistics.figureRoom - Theme.gap - Theme.unit, Theme.unit * 70))
        // A few weeks stand as slim columns, many fill the width.
        width: Math.min(statistics.width, Math.max(1, statistics.figures.weeks.length) * Theme.unit * 20)
        color: Theme.money
        useTexts: true
        minTextSize: Theme.unit * 6
        values: statistics.built ? statistics.figures.weeks : []
    }
    // Each column's week under it: "Week 3", or "3" where the column is narrow, or nothing where even that is cut.
    Item {
        id: weekNames
        anchors.top: chart.bottom
        anchors.topMargin: Theme.unit
        width: chart.width
        height: Theme.sizeSmall + Theme.unit
        Repeater {
            model: statistics.built ? statistics.figures.weekNumbers : []
            KitText {
                id: weekName
                required property int index
                required property var modelData
                readonly property string whole: Texts.cap("week") + " " + modelData
                objectName: statistics.prefix + "Week" + index
                x: index * (chart.columnWidth + chart.spacing)
                width: chart.columnWidth
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeSmall
                secondary: true
                text: wholeMetrics.advanceWidth <= width ? whole : String(modelData)
                visible: !truncated
                TextMetrics {
                    id: wholeMetrics
                    font: weekName.font
                    text: weekName.whole
                }
            }
        }
    }
    // The pointer over a column, its figure or its week shows the week's whole figure.
    Repeater {
        model: statistics.built ? statistics.figures.weekTexts : []
        Item {
            id: column
            required property int index
            required property string modelData
            objectName: statistics.prefix + "WeekPointer" + index
            // Its figure stands over the chart.
            z: 1
            x: index * (chart.columnWidth + chart.spacing)
            y: chart.y
            width: chart.columnWidth
            height: weekNames.y + weekNames.height - chart.y
            HoverHandler {
                id: hover
            }
            // The whole figure stands over its column, clear of the columns and figures it spans and of the expenses
            // under the chart, and keeps within the page at either end.
            TooltipBubble {
                id: whole
                objectName: column.objectName + "Whole"
                x: Math.max(-column.x, Math.min(statistics.width - column.x - width, (column.width - width) / 2))
                y: statistics.figureTop(column.x + x, column.x + x + width, height)
            }
            Tooltip {
                panel: whole
                text: column.modelData
                hovered: hover.hovered
            }
        }
    }
    KitText {
        id: expensesLabel
        objectName: statistics.prefix + "Expenses"
        anchors.top: weekNames.bottom
        anchors.topMargin: Theme.gap
        width: parent.width
        text: statistics.figures.expensesText
        color: Theme.bad
    }
}
