import QtQuick
import Brannoch.Kit

// A fixed row of columns, oldest on the left: the weeks of a product's revenue on its sale card. Changes animate;
// when a new week begins (`setValues(values, true, true)`) the row slides one slot to the left, the oldest column
// fading out and the newest fading in at the right. The newest column wears the accent.
Item {
    id: chart
    // The oldest column leaves past the left edge; it fades out of sight there rather than over the card.
    clip: true
    property int columns: 11
    property real spacing: Theme.unit
    /// The width of a column; by default the columns fill the chart. A card that lines up charts of different
    /// lengths gives them one width, and the shorter row leaves room on the right.
    property real elementWidth: columns > 0 ? Math.max(0, (width - spacing * (columns - 1)) / columns) : 0
    property color color: Qt.rgba(0.6, 0.69, 0.84, 0.55)
    property color newestColor: Theme.accent
    property real radius: Theme.unit / 2

    /// Whole values, oldest first. Without `update` the heights change at once; with `addColumn` the row slides.
    function setValues(values, update, addColumn, updateTime) {
        rules.setValues(values)
        if (update === false)
            updateInstantly()
        else if (addColumn === true)
            addColumnAnimation(updateTime === undefined ? 0.5 : updateTime)
        else
            smoothUpdate(updateTime === undefined ? 0.5 : updateTime)
    }

    // The rules move the columns.
    function place() { rules.place(height) }

    function updateInstantly() { place() }

    function smoothUpdate(time) { rules.grow(height, time) }

    function addColumnAnimation(time) { rules.slide(height, time) }

    onElementWidthChanged: place()
    onHeightChanged: place()
    Component.onCompleted: place()

    FixedColumnChartRules {
        id: rules
        Component.onCompleted: setLeaving(leaving)
        columns: chart.columns
        elementWidth: chart.elementWidth
        spacing: chart.spacing
    }

    Repeater {
        id: bars
        model: chart.columns
        onItemAdded: (index, item) => {
            rules.setColumn(index, item)
            chart.place()
        }
        onItemRemoved: (index, item) => rules.setColumn(index, null)
        delegate: Rectangle {
            required property int index
            objectName: "fixedChartColumn"
            anchors.bottom: parent.bottom
            radius: Math.min(chart.radius, width / 2)
            color: index === chart.columns - 1 ? chart.newestColor : chart.color
        }
    }

    Rectangle {
        id: leaving
        objectName: "fixedChartLeaving"
        anchors.bottom: parent.bottom
        radius: Math.min(chart.radius, width / 2)
        visible: false
    }
}
