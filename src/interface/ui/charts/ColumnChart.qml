import QtQuick
import Brannoch.Kit

// Columns side by side, one per value, each as tall as its share of the tallest. Set `values` to whole numbers, or
// call `setRealValues` for a series on a range of its own. With `useTexts` each column that is wide enough carries
// its value in the short form above it.
Item {
    id: chart
    property var values: []
    property bool useTexts: false
    property real minTextSize: 40
    property real spacing: Theme.unit
    property color color: Theme.technology
    property real radius: Theme.unit
    readonly property alias count: columns.count
    readonly property real labelRoom: useTexts ? Theme.sizeSmall + Theme.unit : 0
    readonly property real columnWidth: count > 0 ? Math.max(0, (width - spacing * (count - 1)) / count) : 0
    readonly property bool textsShown: useTexts && columnWidth >= minTextSize

    function setValues(list) { model.setValues(list) }
    function setRealValues(list, minValue, maxValue) { model.setRealValues(list, minValue, maxValue) }
    function getValues() { return model.values() }
    function setColor(newColor) { color = newColor }
    /// The top of what that column draws, its figure included, in the chart's own coordinates; the bottom for a
    /// column not there.
    function columnTop(index) {
        const column = index >= 0 && index < count ? columns.itemAt(index) : null
        if (!column)
            return height
        return height - (height - labelRoom) * column.fraction - (textsShown ? labelRoom : 0)
    }

    onValuesChanged: model.setValues(values)
    Component.onCompleted: model.setValues(values)

    ColumnChartModel { id: model }

    Repeater {
        id: columns
        model: model
        delegate: Item {
            id: column
            required property int index
            required property real fraction
            required property string label
            objectName: "chartColumn"
            x: index * (chart.columnWidth + chart.spacing)
            width: chart.columnWidth
            height: chart.height

            Rectangle {
                id: bar
                objectName: "chartBar"
                anchors.bottom: parent.bottom
                width: parent.width
                height: (chart.height - chart.labelRoom) * column.fraction
                radius: Math.min(chart.radius, width / 2, height / 2)
                color: chart.color
            }
            KitText {
                objectName: "chartLabel"
                visible: chart.textsShown
                anchors.bottom: bar.top
                anchors.bottomMargin: Theme.unit / 2
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeSmall
                secondary: true
                text: column.label
            }
        }
    }
}
