import QtQuick
import Brannoch.Kit

// A figure that flashes red when the player asks for what it does not allow.
KitText {
    id: label
    property color baseColor: Theme.text

    color: baseColor
    function pulse() {
        flash.restart();
    }
    SequentialAnimation {
        id: flash
        ColorAnimation {
            target: label
            property: "color"
            to: Theme.bad
            duration: 100
        }
        PauseAnimation {
            duration: 500
        }
        ColorAnimation {
            target: label
            property: "color"
            to: label.baseColor
            duration: Theme.normal
        }
    }
}
