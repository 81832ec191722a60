import QtQuick
import Brannoch.Kit

// A company's logo in a round frame; the player's stands on his two-colour gradient, turned by its angle.
Item {
    id: logo
    property string key
    property bool gradient: false
    property color color1
    property color color2
    property real angle: 0

    clip: true
    Rectangle {
        anchors.fill: parent
        radius: width / 4
        color: Theme.glassInner
        visible: !logo.gradient
    }
    Rectangle {
        anchors.centerIn: parent
        width: parent.width * 1.5
        height: parent.height * 1.5
        rotation: logo.angle
        visible: logo.gradient
        gradient: Gradient {
            GradientStop {
                position: 0
                color: logo.color1
            }
            GradientStop {
                position: 1
                color: logo.color2
            }
        }
    }
    Image {
        anchors.centerIn: parent
        width: parent.width * 0.7
        height: parent.height * 0.7
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
        source: logo.key.length > 0 ? "image://sprite/" + logo.key : ""
    }
}
