import QtQuick
import Brannoch.Development

// Where a development screen's stage waits: the stage is built as its screen queues it and let go once it has
// closed, so that no stage's items stand while it is not due. The screen outlives the stage and holds all that
// the stage shows; the stage reads it as it is built.
Loader {
    id: slot
    active: false

    /// The screen in front that hands over to this stage on its next `show`.
    property StagePanel takesOverFrom: null
    /// From `show` until the stage has come in sight, so that a stage waiting its turn is never let go.
    property bool queued: false

    /// Builds the stage and queues it.
    function show() {
        slot.queued = true;
        slot.active = true;
        const stage = slot.item as StagePanel;
        if (slot.takesOverFrom) {
            stage.takesOverFrom = slot.takesOverFrom;
            slot.takesOverFrom = null;
        }
        stage.show();
    }

    Connections {
        target: slot.item as StagePanel
        function onInSightChanged() {
            if ((slot.item as StagePanel).inSight)
                slot.queued = false;
            else
                release.restart();
        }
    }
    // Lets go of the stage once it has gone from sight and is not queued again, after the step that hid it.
    Timer {
        id: release
        interval: 0
        onTriggered: {
            const stage = slot.item as StagePanel;
            if (stage && !stage.inSight && !slot.queued)
                slot.active = false;
        }
    }
}
