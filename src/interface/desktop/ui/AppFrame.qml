import QtQuick
import Brannoch.Kit
import Brannoch.Desktop

// The window every app opens in: it covers the desktop, carries the app's icon and title top left and its close
// button top right, and registers the app under its key, so the launcher offers it. The page puts its content
// inside and binds `unlocked` and `available` to what its subject says.
Item {
    id: frame
    property string appKey
    property string icon
    property string title
    property alias unlocked: registration.unlocked
    property alias available: registration.available
    property alias submenu: registration.submenu
    readonly property alias app: registration
    /// Covers the screen while the app opens and closes; it must stand outside the frame, which is hidden then.
    property alias animImage: registration.animImage
    property bool interactive: true
    /// The page steps back through its own pages on the close button; it closes the app itself at the first.
    property bool handlesClose: false
    default property alias content: page.content
    /// The app's pages, where they are built only while it is open: as it starts to open, and let go once it has
    /// closed. What must outlast a close (the open tab, a half-typed name) lives in the app's screen.
    property Component openedPages: null
    /// The pages while they are built, or null.
    readonly property alias builtPages: pagesLoader.item
    signal submenuChosen(int index)
    signal closeRequested
    /// The app starts to open, before its pages are built and its transition takes `animImage`: what the pages
    /// show, made ready here, is there as they are built, and is not built twice.
    signal openingStarted

    /// From the start of the opening until the app has closed.
    property bool pagesWanted: false

    visible: false
    enabled: interactive
    onVisibleChanged: {
        if (!visible)
            frame.pagesWanted = false;
    }

    DesktopApp {
        id: registration
        key: frame.appKey
        window: frame
        onSubmenuChosen: index => frame.submenuChosen(index)
        onOpening: {
            frame.openingStarted();
            frame.pagesWanted = true;
        }
    }

    // The app stands on a ground of its own, so that the office and the HUD do not show through.
    PaintedGround {
        anchors.fill: parent
        moving: false
    }
    // The desktop below takes no taps, wheels or hovers while the app is open.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    PageFrame {
        id: page
        objectName: "appFrame_" + frame.appKey
        anchors.fill: parent
        anchors.leftMargin: Theme.unit * 15
        anchors.rightMargin: Theme.unit * 15
        anchors.topMargin: Theme.unit * 7
        anchors.bottomMargin: Theme.unit * 7
        icon: frame.icon
        title: frame.title
        onCloseClicked: frame.handlesClose ? frame.closeRequested() : registration.close()

        Loader {
            id: pagesLoader
            anchors.fill: parent
            active: frame.openedPages !== null && (frame.visible || frame.pagesWanted)
            sourceComponent: frame.openedPages
        }
    }
}
