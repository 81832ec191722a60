import QtQuick
import Brannoch.Kit

// A ring of shares, each section starting where the previous one ends, clockwise from the top. It repaints only
// when its sections change, and holds its picture only while it shows.
Item {
    id: chart
    property var colors: [Theme.design, Theme.technology, Theme.research, Theme.money, Theme.fans, Theme.caution,
        Theme.accent, Theme.bad]
    property real thickness: Math.min(width, height) * 0.22
    property color trackColor: Theme.glassInner
    readonly property var sections: model.sections

    function setValues(shares) { model.setValues(shares) }
    function setIntValues(values) { model.setIntValues(values) }
    function setLongValues(values) { model.setLongValues(values) }

    RadialChartSections {
        id: model
        onSectionsChanged: (canvas.item as Canvas)?.requestPaint()
    }

    Loader {
        id: canvas
        anchors.fill: parent
        active: chart.visible
        sourceComponent: Canvas {
            objectName: "radialCanvas"
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                const radius = Math.min(width, height) / 2 - chart.thickness / 2
                if (radius <= 0)
                    return
                const cx = width / 2
                const cy = height / 2
                ctx.lineWidth = chart.thickness
                ctx.lineCap = "butt"
                ctx.strokeStyle = chart.trackColor
                ctx.beginPath()
                ctx.arc(cx, cy, radius, 0, 2 * Math.PI)
                ctx.stroke()
                const top = -Math.PI / 2
                for (let j = 0; j < chart.sections.length; ++j) {
                    const section = chart.sections[j]
                    if (section.fill <= 0)
                        continue
                    const start = top + section.turn * Math.PI / 180
                    ctx.strokeStyle = chart.colors[j % chart.colors.length]
                    ctx.beginPath()
                    ctx.arc(cx, cy, radius, start, start + section.fill * 2 * Math.PI)
                    ctx.stroke()
                }
            }
        }
    }
}
