import QtQuick
import Brannoch.Kit

// The statistics page the histories share: the revenue, the weeks that earned something as columns with their
// short figure over them and their week under them, and the expenses. The pointer over a column shows its week's
// whole figure. `prefix` names its texts for each history ("gamesHistory" gives "gamesHistoryRevenue").
Item {
    id: statistics
    property string prefix
    property string revenueText
    property string expensesText
    property var weeks: []
    /// Each column's place in the sales, the first being 1, and its whole figure.
    property var weekNumbers: []
    property var weekTexts: []
    // The columns are built only while the page shows.
    readonly property bool built: visible

    KitText {
        id: revenueLabel
        objectName: statistics.prefix + "Revenue"
        width: parent.width
        text: statistics.revenueText
        font.pixelSize: Theme.sizeHeading
        font.weight: Font.Bold
        color: Theme.money
    }
    ColumnChart {
        id: chart
        objectName: statistics.prefix + "Weeks"
        anchors.top: revenueLabel.bottom
        anchors.topMargin: Theme.gap
        // No taller than the page holds at the reference scale, so that a small interface scale does not stretch a
        // few weeks into towers.
        height: Math.max(0, Math.min(statistics.height - revenueLabel.height - weekNames.height - expensesLabel.height
            - Theme.gap * 2 - Theme.unit, Theme.unit * 70))
        // A few weeks stand as slim columns, many fill the width.
        width: Math.min(statistics.width, Math.max(1, statistics.weeks.length) * Theme.unit * 20)
        color: Theme.money
        useTexts: true
        minTextSize: Theme.unit * 6
        values: statistics.built ? statistics.weeks : []
    }
    // Each column's week under it: "Week 3", or "3" where the column is narrow, or nothing where even that is cut.
    Item {
        id: weekNames
        anchors.top: chart.bottom
        anchors.topMargin: Theme.unit
        width: chart.width
        height: Theme.sizeSmall + Theme.unit
        Repeater {
            model: statistics.built ? statistics.weekNumbers : []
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
        model: statistics.built ? statistics.weekTexts : []
        Item {
            id: column
            required property int index
            required property string modelData
            objectName: statistics.prefix + "WeekPointer" + index
            // Its figure stands over the expenses.
            z: 1
            x: index * (chart.columnWidth + chart.spacing)
            y: chart.y
            width: chart.columnWidth
            height: weekNames.y + weekNames.height - chart.y
            HoverHandler {
                id: hover
            }
            TooltipBubble {
                id: whole
                objectName: column.objectName + "Whole"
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
        text: statistics.expensesText
        color: Theme.bad
    }
}
