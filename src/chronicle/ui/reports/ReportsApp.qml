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
        onPanelsRefreshRequested: {
            ringsPanel.updateCharts();
            valuesPanel.updateValues();
            graphPanel.updateValue();
        }
    }
    StatisticsGraphPanel {
        id: graphPanel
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
            app.builtPages?.showView(reports.view, true);
        } else {
            reports.closed();
        }
    }
    onCloseRequested: {
        Feedback.click();
        if (!reports.closeButtonClick())
            app.app.close();
    }

    openedPages: Item {
        id: body
        readonly property var pages: [mainPage, yearPage, analysisPage, collectionPage, fullGraphPage]
        property Item currentPage: mainPage
        Component.onCompleted: {
            body.showView(reports.view, true);
            mainPage.drawGraph();
        }

        Connections {
            target: reports
            function onViewChanged() {
                body.showView(reports.view);
            }
        }
        Connections {
            target: graphPanel
            function onValuesChanged(instantly) {
                mainPage.showGraph(instantly);
            }
        }
        function showView(view, instantly) {
            const next = body.pages[view];
            if (next !== mainPage)
                next.active = true;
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

        ReportsMainPage {
            id: mainPage
            screen: reports
            graph: graphPanel
            pies: ringsPanel
            values: valuesPanel
        }
        // The other views are built once they first show, and stay until the app closes.
        PageSlot {
            id: yearPage
            sourceComponent: ReportsYearPage {
                screen: reports
                visible: true
            }
        }
        PageSlot {
            id: fullGraphPage
            sourceComponent: ReportsFullGraphPage {
                screen: reports
                visible: true
            }
        }
        PageSlot {
            id: analysisPage
            // The page keeps its own size in the middle of the slot, which the loader would stretch it to.
            sourceComponent: Item {
                ReportsAnalysisPage {
                    screen: reports
                    visible: true
                }
            }
        }
        PageSlot {
            id: collectionPage
            // The page keeps its own size in the middle of the slot, which the loader would stretch it to.
            sourceComponent: Item {
                ReportsCollectionPage {
                    screen: reports
                    visible: true
                }
            }
        }
    }

    component PageSlot: Loader {
        anchors.fill: parent
        visible: false
        active: false
    }
}
