import QtQuick
import Brannoch.Kit
import Brannoch.Hud

// A full-screen screen of the development road (a stage's decision, a release, an analysis's results): it waits
// its turn in the HUD's overlay queue, covers play on a ground of its own and carries its icon and title top left.
// A stage holds the clock until its confirm, so most have no close button; the page puts its content inside and
// reacts to `opened` once it is in front. A stage that leads straight into the next hands over to it: the next one
// takes its place at once, and the two pages slide past each other over one ground while the clock stays held.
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
    /// While any of the screen's layers shows: from its opening until its closing cover has faded.
    readonly property bool inSight: ground.visible || front.visible
    /// The page that moves when the screen hands over or takes over.
    readonly property Item sheet: pageSheet
    /// The screen in front that hands over to this one on its next `show`.
    property StagePanel takesOverFrom: null
    signal opened
    signal closeClicked

    /// Queues the screen; it opens when the screens before it have closed. A screen handed over to takes the
    /// front one's place instead.
    function show() {
        const from = stage.takesOverFrom;
        stage.takesOverFrom = null;
        Animations.stop(pageSheet);
        pageSheet.x = 0;
        pageSheet.opacity = 1;
        pageSheet.visible = true;
        if (from && from.shown) {
            handle.handOver(stage.handOverSeconds);
            stage.sliding = true;
            Animations.pageSwitch(from.sheet, pageSheet, false, 0.25, 0.1, 0.25);
        } else {
            handle.show();
        }
    }
    /// Lets `next` take this screen's place when it next shows, in place of closing this one.
    function handOver(next) {
        next.takesOverFrom = stage;
    }
    /// Closes the screen in front, which is this one while it shows.
    function close() {
        handle.close();
    }

    /// How long the leaving screen keeps its layers after a hand-over: the whole slide, with a little to spare.
    readonly property real handOverSeconds: 0.4
    /// True while this screen's page slides in over the leaving one's.
    property bool sliding: false
    Connections {
        target: Animations
        function onPageSwitched(going, coming) {
            if (coming === pageSheet)
                stage.sliding = false;
        }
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

        // While a page slides in, the leaving screen's ground, the same as this one, lies beneath both pages.
        PaintedGround {
            anchors.fill: parent
            moving: false
            visible: !stage.sliding
        }
        // Play below takes no taps, wheels or hovers while the screen shows.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }
        Item {
            id: pageSheet
            objectName: "stageSheet"
            width: ground.width
            height: ground.height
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
    }
    Item {
        id: front
        visible: false
        anchors.fill: parent

        Rectangle {
            id: cover
            objectName: "stageCover"
            anchors.fill: parent
            color: Theme.ground
            visible: false
        }
    }
}
