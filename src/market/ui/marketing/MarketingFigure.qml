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
    /// Counts the figure's text from `from` to `to` in `format` ("{0}%").
    function count(format, from, to, time) {
        Animations.countNumber(label, format, from, to, time);
    }
    onValueChanged: ring.valueTransition(value, 0.5)
    onTextChanged: label.text = figure.text
    Component.onCompleted: {
        ring.setValue(value);
        label.text = figure.text;
    }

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
            id: label
            objectName: figure.objectName + "Text"
            anchors.centerIn: parent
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
