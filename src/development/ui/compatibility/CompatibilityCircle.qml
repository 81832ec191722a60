import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The round badge of how well two things fit, or of how much an aspect matters to a genre. Give it `value` (0 to
// 100, 60 neutral) or `importance` (a genre's weight for an aspect); `mode` says whether its face, its label or both
// show. In the mode IconAndText the percentage stands beside the circle. It can drive a straight or a circular bar
// and colour extra pictures (`overlays`, each keeping its own alpha).
Item {
    id: circle

    enum Mode {
        Icon,
        Text,
        IconAndText
    }

    property alias value: look.value
    property alias importance: look.importance
    property alias mode: look.mode
    readonly property color colour: look.colour
    readonly property string label: look.text
    readonly property string percent: look.percent
    readonly property int face: look.face
    property real diameter: Theme.control
    // The lettering inside the circle: the percentage, or the dots (which read better larger).
    property int labelPixelSize: look.importance >= 0 ? Theme.sizeBody : Theme.sizeSmall
    // The background's own alpha, which every new value keeps.
    property real backgroundOpacity: 1

    property bool useProgressBar: false
    property var progressBar: null
    property bool useCircularProgressBar: false
    property var circularProgressBar: null
    property bool useOverlays: false
    property list<QtObject> overlays

    function updateValue(v) {
        look.importance = -1;
        look.value = v;
    }
    function updateImportance(weight) {
        look.importance = weight;
    }
    function setProgressValue(v) {
        if (useProgressBar && progressBar)
            progressBar.setValue(v);
        if (useCircularProgressBar && circularProgressBar)
            circularProgressBar.setValue(v);
    }
    function applyOverlayColors() {
        if (!useOverlays)
            return;
        for (let i = 0; i < overlays.length; ++i) {
            const overlay = overlays[i];
            if (overlay)
                overlay.color = Qt.rgba(look.colour.r, look.colour.g, look.colour.b, overlay.color.a);
        }
    }
    function redraw() {
        setProgressValue(look.progress);
        applyOverlayColors();
    }

    readonly property bool besideText: look.showsText && look.showsIcon
    implicitWidth: besideText ? diameter + Theme.unit + besideLabel.implicitWidth : diameter
    implicitHeight: diameter

    CompatibilityCircleLook {
        id: look
        onLookChanged: circle.redraw()
    }
    Component.onCompleted: redraw()
    onProgressBarChanged: redraw()
    onCircularProgressBarChanged: redraw()
    onOverlaysChanged: redraw()

    Rectangle {
        id: background
        objectName: circle.objectName + "Background"
        width: circle.diameter
        height: circle.diameter
        anchors.verticalCenter: parent.verticalCenter
        radius: width / 2
        color: Qt.rgba(look.colour.r, look.colour.g, look.colour.b, circle.backgroundOpacity)

        Icon {
            objectName: circle.objectName + "Face"
            anchors.centerIn: parent
            visible: look.showsIcon
            color: Theme.accentText
            font.pixelSize: Math.round(circle.diameter * 0.7)
            name: look.face === CompatibilityCircleLook.Negative ? "sentiment_dissatisfied" : look.face === CompatibilityCircleLook.Positive ? "sentiment_satisfied" : "sentiment_neutral"
        }
        RichLabel {
            objectName: circle.objectName + "Label"
            anchors.centerIn: parent
            width: parent.width - Theme.unit / 2
            horizontalAlignment: Text.AlignHCenter
            // "100%" shrinks to fit rather than elide.
            elide: Text.ElideNone
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.sizeSmall / 2
            visible: look.showsText && !look.showsIcon
            color: Theme.accentText
            font.pixelSize: circle.labelPixelSize
            font.weight: Font.DemiBold
            markup: look.text
        }
    }
    RichLabel {
        id: besideLabel
        objectName: circle.objectName + "Beside"
        anchors.left: background.right
        anchors.leftMargin: Theme.unit
        anchors.verticalCenter: parent.verticalCenter
        visible: circle.besideText
        color: Theme.text
        font.pixelSize: Theme.sizeSmall
        font.weight: Font.DemiBold
        markup: look.text
    }
}
