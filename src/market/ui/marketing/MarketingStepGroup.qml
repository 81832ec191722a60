import QtQuick
import Brannoch.Kit

// A group that fades out when its step is over and in, after `delayIn`, when its step comes.
Column {
    id: group
    property bool shown
    property int delayIn: 0
    opacity: shown ? 1 : 0
    visible: opacity > 0
    Behavior on opacity {
        SequentialAnimation {
            PauseAnimation {
                duration: group.shown ? group.delayIn : 0
            }
            NumberAnimation {
                duration: Theme.normal
                easing.type: Easing.InOutQuad
            }
        }
    }
}
