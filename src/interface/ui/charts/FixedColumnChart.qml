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
    readonly property var fractions: rules.fractions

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

    function column(k) { return bars.itemAt(k) }

    function placeColumn(k, bar) {
        Animations.stop(bar)
        bar.x = rules.slotLeft(k)
        bar.width = elementWidth
        bar.height = height * (rules.fractions[k] || 0)
    }

    function place() {
        for (let k = 0; k < bars.count; ++k)
            placeColumn(k, column(k))
    }

    function updateInstantly() { place() }

    function smoothUpdate(time) {
        for (let k = 0; k < bars.count; ++k)
            Animations.to(column(k), "height", height * rules.fractions[k], time)
    }

    function addColumnAnimation(time) {
        const n = bars.count
        if (n === 0)
            return
        const steps = rules.slideTimes(time)
        const first = column(0)
        leaving.x = rules.slotLeft(0)
        leaving.width = first.width
        leaving.height = first.height
        leaving.color = first.color
        leaving.opacity = first.opacity
        leaving.visible = true
        Animations.closeCG(leaving, steps.fadeOut)
        Animations.to(leaving, "x", rules.slotLeft(-1), steps.move)
        for (let k = 0; k < n - 1; ++k) {
            const bar = column(k)
            const next = column(k + 1)
            bar.height = next.height
            bar.width = next.width
            bar.x = rules.slotLeft(k + 1)
            Animations.to(bar, "x", rules.slotLeft(k), steps.move)
        }
        const newest = column(n - 1)
        Animations.stop(newest)
        newest.visible = false
        newest.x = rules.slotLeft(n - 1)
        newest.width = elementWidth
        newest.height = height * rules.fractions[n - 1]
        Animations.openCG(newest, steps.move, steps.fadeInDelay)
        smoothUpdate(time)
    }

    onElementWidthChanged: place()
    onHeightChanged: place()
    Component.onCompleted: place()

    FixedColumnChartRules {
        id: rules
        columns: chart.columns
        elementWidth: chart.elementWidth
        spacing: chart.spacing
    }

    Repeater {
        id: bars
        model: chart.columns
        onItemAdded: (index, item) => chart.placeColumn(index, item)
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
