import QtQuick
import Brannoch.Kit
import Brannoch.Hud

// A full-screen screen of the development road (a stage's decision, a release, an analysis's results): it waits
// its turn in the HUD's overlay queue, covers play on a ground of its own and carries its icon and title top left.
// A stage holds the clock until its confirm, so most have no close button; the page puts its content inside and
// reacts to `opened` once it is in front.
Item {
    id: stage
    property string icon
    property string title
    property bool closable: false
    property string closeTooltip: Texts.cap("close")
    /// The cards of the page, popped in one after another once the screen is in front.
    property alias cards: handle.cards
    default property alias content: page.content
    readonly property bool shown: ground.visible
    signal opened
    signal closeClicked

    /// Queues the screen; it opens when the screens before it have closed.
    function show() {
        handle.show();
    }
    /// Closes the screen in front, which is this one while it shows.
    function close() {
        handle.close();
    }

    HudOverlayPanel {
        id: handle
        background: ground
        foreground: front
        transitionImage: cover
        hiddenDuringTransition: page
        onOpened: stage.opened()
    }

    Item {
        id: ground
        objectName: "stageGround"
        visible: false
        anchors.fill: parent

        PaintedGround {
            anchors.fill: parent
            moving: false
        }
        // Play below takes no taps, wheels or hovers while the screen shows.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }
        PageFrame {
            id: page
            anchors.fill: parent
            anchors.leftMargin: Theme.unit * 15
            anchors.rightMargin: Theme.unit * 15
            anchors.topMargin: Theme.unit * 7
            anchors.bottomMargin: Theme.unit * 7
            icon: stage.icon
            title: stage.title
            closable: stage.closable
            closeTooltip: stage.closeTooltip
            onCloseClicked: stage.closeClicked()
        }
    }
    Item {
        id: front
        visible: false
        anchors.fill: parent

        Rectangle {
            id: cover
            anchors.fill: parent
            color: Theme.ground
            visible: false
        }
    }
}
