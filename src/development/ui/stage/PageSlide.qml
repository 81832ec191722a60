import QtQuick

// Moves from one page of a screen to the next: the old page fades out as it slides a page's width away (to the
// left going forward, to the right going back), and after a moment the new page fades in as it slides into place
// from the other side. A page that is leaving stays shown until it is out of sight.
Item {
    id: slide
    property Item leaving: null
    property Item arriving: null
    property bool forward: true
    readonly property bool running: motion.running

    function run(from, to, goingForward) {
        slide.finish();
        slide.forward = goingForward;
        slide.leaving = from;
        slide.arriving = to;
        to.x = (goingForward ? 1 : -1) * to.width;
        to.opacity = 0;
        motion.start();
    }
    // Ends any slide at once, every page in its place.
    function finish() {
        motion.stop();
        for (const page of [slide.leaving, slide.arriving]) {
            if (page) {
                page.x = 0;
                page.opacity = 1;
            }
        }
        slide.leaving = null;
        slide.arriving = null;
    }

    ParallelAnimation {
        id: motion
        NumberAnimation {
            target: slide.leaving
            property: "x"
            to: slide.leaving ? (slide.forward ? -1 : 1) * slide.leaving.width : 0
            duration: 250
            easing.type: Easing.InQuad
        }
        NumberAnimation {
            target: slide.leaving
            property: "opacity"
            to: 0
            duration: 250
            easing.type: Easing.InOutQuad
        }
        SequentialAnimation {
            PauseAnimation {
                duration: 100
            }
            ParallelAnimation {
                NumberAnimation {
                    target: slide.arriving
                    property: "x"
                    to: 0
                    duration: 250
                    easing.type: Easing.OutQuad
                }
                NumberAnimation {
                    target: slide.arriving
                    property: "opacity"
                    to: 1
                    duration: 250
                    easing.type: Easing.InOutQuad
                }
            }
        }
        onFinished: slide.finish()
    }
}
