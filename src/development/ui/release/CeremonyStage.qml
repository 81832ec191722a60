import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The stage of a release ceremony: its slot queues it when its screen asks, it leaves when its screen's rules ask,
// and it shows one of its pages at a time, sliding from one to the next.
StagePanel {
    id: stage

    /// The ceremony's screen, whose requests close the stage.
    property CeremonyScreen screen: null
    property Item current: null

    Connections {
        target: stage.screen
        function onCloseRequested() {
            stage.close();
        }
    }

    /// Each opening starts from hidden, still pages.
    function hidePages(pages) {
        for (const page of pages) {
            Animations.stop(page);
            page.visible = false;
            page.opacity = 0;
            page.x = 0;
        }
    }

    function go(next) {
        Animations.pageSwitch(stage.current, next);
        stage.current = next;
    }

    /// Back to an earlier page, sliding the other way.
    function back(page) {
        Animations.pageSwitch(stage.current, page, true);
        stage.current = page;
    }
}
