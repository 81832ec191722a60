import QtQuick
import Brannoch.Kit

// The red pulse of a refusal or a failure: to red in 0.1 s, held 0.5 s, and back in 0.25 s.
SequentialAnimation {
    id: pulse
    property QtObject target
    property string property
    property color rest

    ColorAnimation {
        target: pulse.target
        property: pulse.property
        to: Theme.bad
        duration: 100
        easing.type: Easing.InQuad
    }
    PauseAnimation {
        duration: 500
    }
    ColorAnimation {
        target: pulse.target
        property: pulse.property
        to: pulse.rest
        duration: Theme.normal
        easing.type: Easing.OutQuad
    }
}
