import QtQuick
import Brannoch.Kit

// One question of the answers: a click opens its answer below it and closes the question that was open.
GlassPanel {
    id: row
    property var item
    signal clicked

    height: item.expanded ? answer.implicitHeight + 90 : 75
    radius: Theme.radiusInner
    clip: true
    tint: mouse.containsMouse ? Theme.glassHover : Theme.glass
    Behavior on height {
        NumberAnimation {
            duration: Theme.normal
            easing.type: Easing.InOutQuad
        }
    }

    KitText {
        id: question
        x: Theme.gap
        y: 0
        height: 75
        width: parent.width - 2 * Theme.gap - icon.width
        verticalAlignment: Text.AlignVCenter
        text: row.item.question
        font.weight: Font.Bold
    }
    Icon {
        id: icon
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: (75 - height) / 2
        name: "close"
        color: Theme.accent
        rotation: row.item.iconAngle
        Behavior on rotation {
            NumberAnimation {
                duration: Theme.normal
            }
        }
    }
    KitText {
        id: answer
        x: Theme.gap
        y: 66
        width: parent.width - 2 * Theme.gap
        text: row.item.answer
        secondary: true
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        opacity: row.item.expanded ? 1 : 0
        Behavior on opacity {
            NumberAnimation {
                duration: Theme.normal
            }
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            Feedback.click();
            row.clicked();
        }
    }
}
