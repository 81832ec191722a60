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
        creation.chooseEntry(index);
        app.app.open();
    }
    onCloseRequested: {
        if (!creation.back())
            app.app.close();
    }
    onVisibleChanged: if (visible)
                          creation.open()

    CreationScreen {
        id: creation
        objectName: "creationScreen"
        onCreated: app.app.close()
    }

    function refuse() {
        Feedback.error();
    }
    // Each page fades in as the wizard moves to it.
    function arrive(page) {
        arrival.stop();
        arrival.target = page;
        arrival.start();
    }
    NumberAnimation {
        id: arrival
        property: "opacity"
        from: 0
        to: 1
        duration: Theme.normal
        easing.type: Easing.InOutQuad
    }

    CreationSequelPage {
        onVisibleChanged: if (visible)
                              app.arrive(this)
        anchors.fill: parent
        visible: creation.page === 0
        screen: creation
        onRefused: app.refuse()
    }
    CreationFirstPage {
        onVisibleChanged: if (visible)
                              app.arrive(this)
        objectName: "creationFirstPage"
        anchors.fill: parent
        visible: creation.page === 1
        screen: creation
        onRefused: {
            app.refuse();
            pulseName();
        }
    }
    CreationSecondPage {
        onVisibleChanged: if (visible)
                              app.arrive(this)
        objectName: "creationSecondPage"
        anchors.fill: parent
        visible: creation.page === 2
        screen: creation
        onRefused: app.refuse()
    }
    CreationLogoPage {
        onVisibleChanged: if (visible)
                              app.arrive(this)
        objectName: "creationLogoPage"
        anchors.fill: parent
        visible: creation.page === 3
        screen: creation
        onRefused: app.refuse()
    }
}
