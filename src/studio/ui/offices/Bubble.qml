import QtQuick
import Brannoch.Kit

// One bubble of points: it pops up over its seat, waits a moment, then flies along a gentle curve into its
// counter and melts into it; a research bubble only rises and vanishes. The numbers and the path's sway come from
// the office; this item only draws and moves. The office launches it again for other points once it has finished.
Item {
    id: bubble

    property real seatX: 0
    property real seatY: 0
    property Item target: null
    property bool research: false
    property string label: ""
    property color colour: Theme.accent
    property real appear: 0.35
    property real rise: 170
    property real wait: 0.7
    property real speed: 1
    /// How far the path bends from the straight line at a third and two thirds of the way, across and along.
    property real swayThirdX: 0
    property real swayThirdY: 0
    property real swayTwoThirdsX: 0
    property real swayTwoThirdsY: 0
    /// What the office needs back when the bubble arrives.
    property int counter: -1
    property int value: 0
    property int ticket: 0

    signal arrived
    signal finished

    readonly property real size: Theme.control * 0.75

    width: size
    height: size
    visible: false
    scale: 0
    opacity: 0

    /// Sets out from the seat with the points its properties hold: they are set one by one before, so that a busy
    /// office makes no script objects for its bubbles.
    function launch() {
        life.stop();
        vanish.stop();
        flyer.stop();
        bubble.x = bubble.seatX - bubble.width / 2;
        bubble.y = bubble.seatY + 100 - bubble.height / 2;
        bubble.scale = 0;
        bubble.opacity = 0;
        bubble.visible = true;
        life.start();
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: bubble.colour
        border.width: 2
        border.color: Qt.lighter(bubble.colour, 1.35)
    }

    Rectangle {
        // The shine that makes it read as a bubble.
        width: parent.width * 0.32
        height: width
        radius: width / 2
        x: parent.width * 0.18
        y: parent.height * 0.14
        color: Theme.edgeTop
    }

    KitText {
        anchors.centerIn: parent
        text: bubble.label
        font.pixelSize: Theme.sizeSmall
        font.weight: Font.DemiBold
        color: Theme.text
        style: Text.Outline
        styleColor: Qt.darker(bubble.colour, 1.6)
    }

    Path {
        id: flight
        PathCurve { id: third }
        PathCurve { id: twoThirds }
        PathCurve { id: end }
    }

    function aim() {
        const goal = bubble.parent.mapFromItem(bubble.target, bubble.target.width / 2, bubble.target.height / 2);
        const fromX = bubble.x + bubble.width / 2;
        const fromY = bubble.y + bubble.height / 2;
        const dx = goal.x - fromX;
        const dy = goal.y - fromY;
        flight.startX = bubble.x;
        flight.startY = bubble.y;
        third.x = bubble.x + dx / 3 + bubble.swayThirdX * dy;
        third.y = bubble.y + dy / 3 + bubble.swayThirdY * dx;
        twoThirds.x = bubble.x + dx * 2 / 3 + bubble.swayTwoThirdsX * dy;
        twoThirds.y = bubble.y + dy * 2 / 3 + bubble.swayTwoThirdsY * dx;
        end.x = goal.x - bubble.width / 2;
        end.y = goal.y - bubble.height / 2;
    }

    SequentialAnimation {
        id: life

        ParallelAnimation {
            NumberAnimation {
                target: bubble
                property: "y"
                to: bubble.seatY + 100 - bubble.rise - bubble.height / 2
                duration: bubble.appear * 1000
                easing.type: Easing.OutBack
            }
            NumberAnimation {
                target: bubble
                property: "scale"
                to: 1
                duration: bubble.appear * 1000
                easing.type: Easing.OutBack
            }
            NumberAnimation {
                target: bubble
                property: "opacity"
                to: 1
                duration: bubble.appear * 500
            }
        }
        PauseAnimation {
            duration: bubble.wait * 1000
        }
        ScriptAction {
            script: {
                if (bubble.research || !bubble.target) {
                    if (!bubble.research)
                        bubble.arrived();
                    life.stop();
                    vanish.start();
                    return;
                }
                bubble.aim();
                flyer.start();
            }
        }
    }

    SequentialAnimation {
        id: vanish
        NumberAnimation {
            target: bubble
            property: "scale"
            to: 0
            duration: 150
            easing.type: Easing.InBack
        }
        ScriptAction {
            script: bubble.finished()
        }
    }

    ParallelAnimation {
        id: flyer

        PathAnimation {
            target: bubble
            path: flight
            duration: 1000 / bubble.speed
            easing.type: Easing.InOutSine
        }
        SequentialAnimation {
            PauseAnimation {
                duration: 700 / bubble.speed
            }
            NumberAnimation {
                target: bubble
                property: "scale"
                to: 0
                duration: 300 / bubble.speed
                easing.type: Easing.InBack
            }
        }
        SequentialAnimation {
            PauseAnimation {
                duration: 800 / bubble.speed
            }
            ScriptAction {
                script: bubble.arrived()
            }
            PauseAnimation {
                duration: 100 / bubble.speed
            }
            NumberAnimation {
                target: bubble
                property: "opacity"
                to: 0
                duration: 100 / bubble.speed
            }
        }
        onFinished: bubble.finished()
    }
}
