import QtQuick
import Brannoch.Kit
import Brannoch.Chronicle

// A closed year's books in the reports app: income and expenses side by side, each with its lines, total and
// months, and the year's profit and closing balance under them.
Item {
    id: yearPage
    objectName: "reportsYearReport"
    required property ReportsAppScreen screen
    anchors.fill: parent
    visible: false
    // The books keep to a readable width, in the middle of a wide canvas (a small interface scale), so that the
    // profit and the balance stay near each other.
    readonly property real booksWidth: Math.min(width, Theme.unit * 320)

    Row {
        id: yearColumns
        x: (parent.width - width) / 2
        width: yearPage.booksWidth
        height: parent.height - summary.height - Theme.gap
        spacing: Theme.gap
        MoneyColumn {
            width: (parent.width - Theme.gap) / 2
            height: parent.height
            prefix: "reportsIncome"
            heading: Texts.cap("income")
            lines: yearPage.screen.incomeLines
            total: yearPage.screen.incomeTotal
            months: yearPage.screen.incomeMonths
            accent: yearPage.screen.incomeColor
            onFullScreen: yearPage.screen.yearReportGraphFullScreenClick(false)
        }
        MoneyColumn {
            width: (parent.width - Theme.gap) / 2
            height: parent.height
            prefix: "reportsExpenses"
            heading: Texts.cap("expenses")
            lines: yearPage.screen.expenseLines
            total: yearPage.screen.expenseTotal
            months: yearPage.screen.expenseMonths
            accent: yearPage.screen.expensesColor
            onFullScreen: yearPage.screen.yearReportGraphFullScreenClick(true)
        }
    }
    GlassPanel {
        id: summary
        anchors.bottom: parent.bottom
        x: yearColumns.x
        width: yearPage.booksWidth
        height: Theme.control + Theme.unit * 4
        elevation: 1
        RichLabel {
            objectName: "reportsProfit"
            anchors.left: parent.left
            anchors.leftMargin: Theme.unit * 4
            anchors.verticalCenter: parent.verticalCenter
            markup: yearPage.screen.profit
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
                text: yearPage.screen.balance
                font.weight: Font.Bold
            }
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

        ReportsHeading {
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
        ReportsMonthRow {
            id: monthRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: Theme.unit * 4
            anchors.rightMargin: Theme.unit * 4
            anchors.bottomMargin: Theme.unit * 3
        }
    }
}
