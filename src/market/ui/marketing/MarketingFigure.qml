import QtQuick
import Brannoch.Kit

// A ring with its figure in the middle and its caption under it: effectiveness, hype, upgrade progress.
Column {
    id: figure
    property real value
    property string text
    property string caption
    property real size: Theme.control * 4
    spacing: Theme.unit * 2

    function moveTo(v, time) {
        ring.valueTransition(v, time);
    }
    onValueChanged: ring.valueTransition(value, 0.5)
    Component.onCompleted: ring.setValue(value)

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: figure.size
        height: figure.size
        CircularProgressBar {
            id: ring
            anchors.fill: parent
            progressBarRadius: figure.size / 2
            progressBarWidth: Theme.unit * 2
        }
        KitText {
            objectName: figure.objectName + "Text"
            anchors.centerIn: parent
            text: figure.text
            font.pixelSize: Theme.sizeTitle
            font.bold: true
        }
    }
    KitText {
        anchors.horizontalCenter: parent.horizontalCenter
        text: figure.caption
        secondary: true
        visible: text.length > 0
    }
}
