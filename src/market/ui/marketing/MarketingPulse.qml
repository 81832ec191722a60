import QtQuick
import Brannoch.Kit

// A payment the balance or the research points do not cover: the short figure flashes red.
SequentialAnimation {
    id: pulse
    property Item label
    ColorAnimation {
        target: pulse.label
        property: "color"
        to: Theme.bad
        duration: 100
    }
    PauseAnimation {
        duration: 500
    }
    ColorAnimation {
        target: pulse.label
        property: "color"
        to: Theme.text
        duration: Theme.normal
    }
}
