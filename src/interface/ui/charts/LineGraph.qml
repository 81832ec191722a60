import QtQuick
import Brannoch.Kit

// A line graph: a dot per point, straight lines between neighbours and, when there are labels, a strip of them
// under the dots. It can average neighbouring values (`divider`), start from its smallest point (`removeMin`) and
// keep a fixed vertical range.
Item {
    id: graph
    property alias values: layout.values
    property alias texts: layout.texts
    property alias pointsToStrings: layout.pointsToStrings
    property alias divider: layout.divider
    property alias removeMin: layout.removeMin
    property alias circleSize: layout.circleSize
    property alias textWidth: layout.textWidth
    property alias textHeight: layout.textHeight
    property alias useCustomYRange: layout.useCustomYRange
    property alias customMinY: layout.customMinY
    property alias customMaxY: layout.customMaxY
    property real lineWidth: 3
    property color circleColor: Theme.text
    property color lineColor: Qt.rgba(1, 1, 1, 0.5)
    property int maxTextFontSize: Theme.sizeSmall

    /// New points; a given `minValue` fixes the range from it, an undefined one lets it follow the points.
    function setValues(list, minValue, maxValue) { layout.setPoints(list, minValue, maxValue) }
    function showGraph() { layout.showGraph() }

    LineGraphLayout {
        id: layout
        width: graph.width
        height: graph.height
        circleSize: 10
        textWidth: 60
        textHeight: 18
    }

    Repeater {
        model: layout.lines
        delegate: Rectangle {
            required property var modelData
            objectName: "dotConnection"
            x: modelData.x - width / 2
            y: graph.height - modelData.y - height / 2
            width: modelData.length
            height: graph.lineWidth
            radius: height / 2
            rotation: -modelData.angle
            color: graph.lineColor
            antialiasing: true
        }
    }

    Repeater {
        model: layout.dots
        delegate: Rectangle {
            required property var modelData
            objectName: "circle"
            x: modelData.x - width / 2
            y: graph.height - modelData.y - height / 2
            width: graph.circleSize
            height: graph.circleSize
            radius: width / 2
            color: graph.circleColor

            KitText {
                objectName: "text"
                visible: text !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height / 2 + graph.circleSize
                width: graph.textWidth
                height: graph.textHeight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.Fit
                minimumPixelSize: 1
                font.pixelSize: Math.max(1, graph.maxTextFontSize)
                secondary: true
                text: parent.modelData.label
            }
        }
    }
}
