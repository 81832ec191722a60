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
        onOpenedOnProject: app.showPage(1)
    }
    onVisibleChanged: {
        if (visible) {
            marketingScreen.open();
            app.showPage(marketingScreen.page);
        } else {
            marketingScreen.close();
        }
    }
    onCloseRequested: {
        if (marketingScreen.back())
            app.switchTo(0);
        else
            app.app.close();
    }

    readonly property var pages: [dashboard, projectPage, onSalePage, upgradesPage]
    property Item currentPage: dashboard
    // A page shown at once; the dashboard's panels then pop in one after another.
    function showPage(page) {
        for (let i = 0; i < app.pages.length; ++i) {
            Animations.stop(app.pages[i]);
            app.pages[i].opacity = 1;
            app.pages[i].visible = i === page;
        }
        app.currentPage = app.pages[page];
        if (page === 0)
            dashboard.popPanels();
    }
    // From one page to another: the one in front fades out and the next fades in.
    function switchTo(page) {
        const next = app.pages[page];
        if (next === app.currentPage)
            return;
        Animations.switchCGs(app.currentPage, next, 0.25, 0.1);
        app.currentPage = next;
        if (page === 0)
            dashboard.popPanels();
    }
    function openPage(page) {
        Feedback.click();
        marketingScreen.openPage(page);
        app.switchTo(page);
    }

    MarketingDashboard {
        id: dashboard
        screen: marketingScreen
        onOpenRequested: page => app.openPage(page)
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
