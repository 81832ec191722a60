import QtQuick
import Brannoch.Kit
import Brannoch.Desktop
import Brannoch.Chronicle

// The reports app: the statistics of the studio (a graph, three rings of the last 30 days and the totals) and the
// lists of closed years, game analyses and collections from bought rivals, each opening its own view. A year's
// graphs open full-screen. The close button steps back; opened from the year-end screen, it goes back there.
AppFrame {
    id: app
    objectName: "reportsApp"
    appKey: "Reports"
    icon: "insert_chart"
    title: reports.title
    handlesClose: true
    available: reports.available

    ReportsAppScreen {
        id: reports
        objectName: "reportsScreen"
        onViewChanged: app.showView(reports.view)
        onPanelsRefreshRequested: {
            ringsPanel.updateCharts();
            valuesPanel.updateValues();
            graphPanel.updateValue();
        }
    }
    StatisticsGraphPanel {
        id: graphPanel
        onValuesChanged: instantly => mainPage.showGraph(instantly)
    }
    StatisticsPieChartsPanel {
        id: ringsPanel
    }
    StatisticsValuesPanel {
        id: valuesPanel
    }

    onVisibleChanged: {
        if (visible) {
            reports.open();
            app.showView(reports.view, true);
        } else {
            reports.closed();
        }
    }
    onCloseRequested: {
        Feedback.click();
        if (!reports.closeButtonClick())
            app.app.close();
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

    ReportsMainPage {
        id: mainPage
        screen: reports
        graph: graphPanel
        pies: ringsPanel
        values: valuesPanel
    }
    ReportsYearPage {
        id: yearPage
        screen: reports
    }
    ReportsFullGraphPage {
        id: fullGraphPage
        screen: reports
    }
    ReportsAnalysisPage {
        id: analysisPage
        screen: reports
    }
    ReportsCollectionPage {
        id: collectionPage
        screen: reports
    }
}
