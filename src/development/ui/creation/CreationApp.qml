import QtQuick
import Brannoch.Kit
import Brannoch.Desktop
import Brannoch.Development

// The new-game app: the launcher opens it for a new game or, once the studio can, for a sequel or prequel. The
// close button steps back through the pages; on the first it closes the app.
AppFrame {
    id: app
    objectName: "creationApp"
    appKey: "Creation"
    icon: "add"
    title: creation.isSequel ? Texts.cap("creation_sequel") : Texts.cap("app_creation")
    available: creation.available
    submenu: creation.submenu
    handlesClose: true
    onSubmenuChosen: index => {
        if (creation.chooseEntry(index))
            app.app.open();
    }
    onCloseRequested: {
        if (!creation.back())
            app.app.close();
    }
    onVisibleChanged: {
        if (!visible) {
            app.place();
            return;
        }
        app.opening = true;
        creation.open();
        app.opening = false;
        app.lastPage = creation.page;
        app.place();
    }

    CreationScreen {
        id: creation
        objectName: "creationScreen"
        onCreated: app.app.close()
    }

    function refuse() {
        Feedback.error();
    }
    // The pages slide: going on, the page leaves to the left and the next comes in from the right; going back,
    // the other way. The app opens on its page without a slide.
    property int lastPage: -1
    property bool opening: false
    readonly property int page: creation.page
    readonly property var pages: [sequelPage, firstPage, secondPage, logoPage]
    /// True while two pages are on the move.
    property bool sliding: false
    onPageChanged: {
        const from = app.lastPage;
        app.lastPage = app.page;
        if (app.opening || !app.visible || from < 0 || from === app.page || app.page < 0 || app.page >= pages.length) {
            app.place();
            return;
        }
        app.sliding = true;
        Animations.pageSwitch(pages[from], pages[app.page], app.page < from);
    }
    // Every page in its place at once, only the current one shown.
    function place() {
        for (let i = 0; i < app.pages.length; ++i) {
            const page = app.pages[i];
            Animations.stop(page);
            page.x = 0;
            page.opacity = 1;
            page.visible = i === app.page;
        }
        app.sliding = false;
    }
    Connections {
        target: Animations
        function onPageSwitched(going, coming) {
            if (coming === app.pages[app.page])
                app.sliding = false;
        }
    }

    // The pages slide within the app, never over what lies around it; at rest tooltips may reach past it.
    Item {
        id: pageArea
        anchors.fill: parent
        clip: app.sliding

        CreationSequelPage {
            id: sequelPage
            width: pageArea.width
            height: pageArea.height
            screen: creation
            onRefused: app.refuse()
        }
        CreationFirstPage {
            id: firstPage
            objectName: "creationFirstPage"
            width: pageArea.width
            height: pageArea.height
            screen: creation
            onRefused: {
                app.refuse();
                pulseName();
            }
        }
        CreationSecondPage {
            id: secondPage
            objectName: "creationSecondPage"
            width: pageArea.width
            height: pageArea.height
            screen: creation
            onRefused: app.refuse()
        }
        CreationLogoPage {
            id: logoPage
            objectName: "creationLogoPage"
            width: pageArea.width
            height: pageArea.height
            screen: creation
            onRefused: app.refuse()
        }
    }
}
