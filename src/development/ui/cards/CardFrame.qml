import QtQuick
import Brannoch.Kit

// The glass of a development card in the HUD's column: it pops up from nothing, shrinks away when its work is
// over, and eases to the height of what it shows.
GlassPanel {
    id: frame

    // Whether the card belongs on screen; `closing` keeps it there while it shrinks away.
    property bool shown: false
    property bool closing: false
    default property alias content: body.data
    readonly property real bodyHeight: body.childrenRect.height

    function popIn() {
        shrink.stop();
        frame.closing = false;
        frame.scale = 0;
        grow.restart();
    }
    function shrinkAway() {
        grow.stop();
        frame.closing = true;
        shrink.restart();
    }
    function closed() {
        frame.closing = false;
        frame.scale = 1;
    }
    // A rebuild: the card stands at full size at once, whatever was playing.
    function settle() {
        grow.stop();
        shrink.stop();
        frame.closing = false;
        frame.scale = 1;
    }

    width: parent ? parent.width : 500
    height: bodyHeight + 2 * Theme.gap
    visible: shown || closing
    transformOrigin: Item.TopLeft

    Behavior on height {
        NumberAnimation {
            duration: Theme.normal
            easing.type: Easing.InOutQuad
        }
    }

    NumberAnimation {
        id: grow
        target: frame
        property: "scale"
        to: 1
        duration: 300
        easing.type: Easing.OutQuad
    }
    SequentialAnimation {
        id: shrink
        NumberAnimation {
            target: frame
            property: "scale"
            to: 0
            duration: 300
            easing.type: Easing.InBack
        }
        ScriptAction {
            script: frame.closed()
        }
    }

    Item {
        id: body
        x: Theme.gap
        y: Theme.gap
        width: frame.width - 2 * Theme.gap
        height: childrenRect.height
    }
}
