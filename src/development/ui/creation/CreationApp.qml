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
        if (!visible)
            return;
        app.opening = true;
        creation.open();
        app.opening = false;
        app.builtPages?.settle();
    }
    /// True while the app opens on its page, which then shows without a slide.
    property bool opening: false

    CreationScreen {
        id: creation
        objectName: "creationScreen"
        onCreated: app.app.close()
    }

    openedPages: Item {
        id: body
        anchors.fill: parent

        function refuse() {
            Feedback.error();
        }
        // The pages slide: going on, the page leaves to the left and the next comes in from the right; going back,
        // the other way. The app opens on its page without a slide.
        property int lastPage: -1
        readonly property int page: creation.page
        readonly property var pages: [sequelPage, firstPage, secondPage, logoPage]
        /// True while two pages are on the move.
        property bool sliding: false
        onPageChanged: {
            const from = body.lastPage;
            body.lastPage = body.page;
            if (app.opening || !app.visible || from < 0 || from === body.page || body.page < 0 || body.page >= body.pages.length) {
                body.place();
                return;
            }
            body.sliding = true;
            Animations.pageSwitch(body.pages[from], body.pages[body.page], body.page < from);
        }
        // The page the app opens on, in its place.
        function settle() {
            body.lastPage = creation.page;
            body.place();
        }
        Component.onCompleted: body.settle()
        // Every page in its place at once, only the current one shown.
        function place() {
            for (let i = 0; i < body.pages.length; ++i) {
                const page = body.pages[i];
                Animations.stop(page);
                page.x = 0;
                page.opacity = 1;
                page.visible = i === body.page;
            }
            body.sliding = false;
        }
        Connections {
            target: Animations
            function onPageSwitched(going, coming) {
                if (coming === body.pages[body.page])
                    body.sliding = false;
            }
        }

        // The pages slide within the app, never over what lies around it; at rest tooltips may reach past it.
        Item {
            id: pageArea
            anchors.fill: parent
            clip: body.sliding

            CreationSequelPage {
                id: sequelPage
                width: pageArea.width
                height: pageArea.height
                screen: creation
                onRefused: body.refuse()
            }
            CreationFirstPage {
                id: firstPage
                objectName: "creationFirstPage"
                width: pageArea.width
                height: pageArea.height
                screen: creation
                onRefused: {
                    body.refuse();
                    pulseName();
                }
            }
            CreationSecondPage {
                id: secondPage
                objectName: "creationSecondPage"
                width: pageArea.width
                height: pageArea.height
                screen: creation
                onRefused: body.refuse()
            }
            CreationLogoPage {
                id: logoPage
                objectName: "creationLogoPage"
                width: pageArea.width
                height: pageArea.height
                screen: creation
                onRefused: body.refuse()
            }
        }
    }
}
