import QtQuick
import Brannoch.Kit

// One page of the new company wizard: it fades and slides in from the right going forward, from the left going
// back, and takes input only while it is the one shown.
Item {
    id: base
    property bool shown: false
    property bool forward: true
    readonly property real travel: width

    visible: opacity > 0
    enabled: shown
    opacity: shown ? 1 : 0
    transform: Translate {
        x: base.shown ? 0 : (base.forward ? -1 : 1) * base.travel * 0.25
        Behavior on x {
            NumberAnimation {
                duration: Theme.normal
                easing.type: Easing.OutQuad
            }
        }
    }
    Behavior on opacity {
        NumberAnimation {
            duration: Theme.normal
            easing.type: Easing.InOutQuad
        }
    }
}
