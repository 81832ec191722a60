import QtQuick
import Brannoch.Kit
import Brannoch.Desktop
import Brannoch.Market

// The marketing app: a dashboard of how well the campaigns work, what they cost each week and how far the channels
// are upgraded, with the project in the works and the products on sale; from it the project's announcement and
// budgets, the products' budgets and the channels' upgrades.
AppFrame {
    id: app
    objectName: "marketingApp"
    appKey: "Marketing"
    icon: "campaign"
    title: marketingScreen.title
    unlocked: marketingScreen.unlocked
    handlesClose: true

    MarketingAppScreen {
        id: marketingScreen
    }
    onVisibleChanged: {
        if (visible) {
            marketingScreen.open();
            app.builtPages?.showPage(marketingScreen.page);
        } else {
            marketingScreen.close();
        }
    }
    onCloseRequested: {
        if (marketingScreen.back())
            app.builtPages?.switchTo(0);
        else
            app.app.close();
    }

    openedPages: Item {
        id: body
        readonly property var pages: [dashboard, projectPage, onSalePage, upgradesPage]
        property Item currentPage: dashboard
        Component.onCompleted: body.showPage(marketingScreen.page)

        Connections {
            target: marketingScreen
            function onOpenedOnProject() {
                body.showPage(1);
            }
        }
        // A page shown at once; the dashboard's panels then pop in one after another.
        function showPage(page) {
            for (let i = 0; i < body.pages.length; ++i) {
                Animations.stop(body.pages[i]);
                body.pages[i].opacity = 1;
                body.pages[i].visible = i === page;
            }
            body.currentPage = body.pages[page];
            if (page === 0)
                dashboard.popPanels();
        }
        // From one page to another: the one in front fades out and the next fades in.
        function switchTo(page) {
            const next = body.pages[page];
            if (next === body.currentPage)
                return;
            Animations.switchCGs(body.currentPage, next, 0.25, 0.1);
            body.currentPage = next;
            if (page === 0)
                dashboard.popPanels();
        }
        function openPage(page) {
            Feedback.click();
            marketingScreen.openPage(page);
            body.switchTo(page);
        }

        MarketingDashboard {
            id: dashboard
            screen: marketingScreen
            onOpenRequested: page => body.openPage(page)
        }
        MarketingProjectPage {
            id: projectPage
            screen: marketingScreen
        }
        MarketingOnSalePage {
            id: onSalePage
            screen: marketingScreen
        }
        MarketingUpgradesPage {
            id: upgradesPage
            screen: marketingScreen
        }
    }
}
