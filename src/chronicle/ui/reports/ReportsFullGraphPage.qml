import QtQuick
import Brannoch.Kit
import Brannoch.Chronicle

// One of a closed year's two graphs over the whole reports app.
GlassPanel {
    id: fullGraphPage
    objectName: "reportsFullGraph"
    anchors.fill: parent
    visible: false
    required property ReportsAppScreen screen
    elevation: 1

    ReportsHeading {
        id: fullHeading
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: Theme.unit * 5
        anchors.right: shrinkButton.left
        text: Texts.cap(fullGraphPage.screen.fullGraphExpenses ? "expenses" : "income") + " · "
            + (fullGraphPage.screen.fullGraphExpenses ? fullGraphPage.screen.expenseTotal : fullGraphPage.screen.incomeTotal)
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
            fullGraphPage.screen.closeYearReportGraph();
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
        values: fullGraphPage.screen.fullGraphExpenses ? fullGraphPage.screen.expenseMonths : fullGraphPage.screen.incomeMonths
        color: fullGraphPage.screen.fullGraphExpenses ? Theme.bad : Theme.money
    }
    ReportsMonthRow {
        id: fullMonths
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: Theme.unit * 5
        anchors.rightMargin: Theme.unit * 5
        anchors.bottomMargin: Theme.unit * 4
    }
}
