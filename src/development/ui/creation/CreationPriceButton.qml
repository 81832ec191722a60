import QtQuick
import Brannoch.Kit

// The page's one filled button, whose label carries what the step costs: "Continue (-10,000$)". A price the studio
// cannot pay stands out in the colour of bad news; an incomplete page dims the button.
Item {
    id: button
    property string text
    property string price
    property bool affordable: true
    property bool ready: true
    property string icon: "arrow_forward"
    readonly property bool hovered: mouse.containsMouse
    signal clicked

    function click() {
        animator.click();
        Feedback.click();
        button.clicked();
    }

    implicitWidth: row.implicitWidth + 2 * Theme.gap
    implicitHeight: Theme.control
    opacity: ready ? 1 : 0.45

    ButtonAnimator {
        id: animator
        target: face
    }
    Item {
        id: face
        anchors.fill: parent
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: mouse.pressed ? Qt.darker(Theme.accent, 1.15) : mouse.containsMouse ? Qt.lighter(Theme.accent, 1.06) : Theme.accent
        }
        Row {
            id: row
            anchors.centerIn: parent
            spacing: Theme.unit
            KitText {
                text: button.text
                color: Theme.accentText
                font.weight: Font.DemiBold
                anchors.verticalCenter: parent.verticalCenter
            }
            KitText {
                objectName: "buttonPrice"
                visible: button.price !== ""
                text: "(" + button.price + ")"
                color: button.affordable ? Theme.accentText : Qt.darker(Theme.bad, 1.5)
                font.weight: Font.DemiBold
                anchors.verticalCenter: parent.verticalCenter
            }
            Icon {
                name: button.icon
                color: Theme.accentText
                font.pixelSize: Theme.sizeHeading
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: animator.enter()
        onExited: animator.exit()
        onClicked: button.click()
    }
}
