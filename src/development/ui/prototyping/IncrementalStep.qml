import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The step before the prototype's features: one row per incremental feature, each up to the level researched,
// and on the right what the chosen levels add and what they cost in time and money.
Item {
    id: step
    required property PrototypingSelectionScreen screen

    // The rows, the totals and the footer keep to a readable width, in the middle of a wide canvas (a small
    // interface scale), so that a feature's name stays near its level.
    readonly property real rowsWidth: Math.min(width * 0.6, Theme.unit * 140)
    readonly property real totalsWidth: Math.min(width * 0.4 - Theme.gap, Theme.unit * 90)
    readonly property real columnX: Math.max(0, (width - rowsWidth - Theme.gap - totalsWidth) / 2)

    Column {
        id: rows
        x: step.columnX
        anchors.top: parent.top
        anchors.bottom: footer.top
        anchors.bottomMargin: Theme.unit * 2
        width: step.rowsWidth
        spacing: Theme.unit * 2
        // Lower rows where all of them would not stand above the footer (a large interface scale).
        readonly property real rowHeight: {
            const count = Math.max(1, step.screen.incrementalRows.length);
            return Math.max(Theme.control + Theme.unit, Math.min(Theme.unit * 10, (height - spacing * (count - 1)) / count));
        }

        // The rows stay while their levels change, so that a slider keeps its drag.
        Repeater {
            model: step.screen.incrementalRows.length
            delegate: GlassPanel {
                id: row
                required property int index
                readonly property var modelData: step.screen.incrementalRows[index]
                objectName: "incrementalRow"
                width: rows.width
                height: rows.rowHeight
                opacity: modelData.movable ? 1 : 0.55

                KitText {
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width * 0.45
                    text: row.modelData.title
                    font.pixelSize: Theme.sizeBody
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.unit * 2

                    SmallSlider {
                        objectName: "incrementalSlider"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.unit * 24
                        visible: row.modelData.movable
                        readonly property int span: Math.max(1, row.modelData.max - row.modelData.min)
                        value: (row.modelData.level - row.modelData.min) / span
                        onMoved: v => step.screen.setLevel(row.index, row.modelData.min + v * span)
                    }
                    KitButton {
                        objectName: "incrementalDown"
                        icon: "remove"
                        tooltip: Texts.cap("prototyping_level_down")
                        enabled: row.modelData.canDown
                        opacity: enabled ? 1 : 0.2
                        onClicked: step.screen.stepLevel(row.index, -1)
                    }
                    KitText {
                        objectName: "incrementalLevel"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.unit * 14
                        horizontalAlignment: Text.AlignHCenter
                        text: row.modelData.levelText
                        font.pixelSize: Theme.sizeBody
                    }
                    KitButton {
                        objectName: "incrementalUp"
                        icon: "add"
                        tooltip: Texts.cap("prototyping_level_up")
                        enabled: row.modelData.canUp
                        opacity: enabled ? 1 : 0.2
                        onClicked: step.screen.stepLevel(row.index, 1)
                    }
                }
            }
        }
    }

    Column {
        x: step.columnX + step.rowsWidth + Theme.gap
        anchors.top: parent.top
        width: step.totalsWidth
        spacing: Theme.unit * 2

        Repeater {
            model: step.screen.incrementalTotals
            delegate: GlassPanel {
                required property var modelData
                width: parent.width
                height: Theme.unit * 8
                Image {
                    id: totalIcon
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.unit * 4
                    height: Theme.unit * 4
                    source: "image://sprite/" + modelData.icon
                    sourceSize.width: width
                    sourceSize.height: height
                }
                KitText {
                    anchors.left: totalIcon.right
                    anchors.leftMargin: Theme.unit * 2
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.title
                    font.pixelSize: Theme.sizeBody
                }
                KitText {
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.value
                    color: Theme.money
                    font.pixelSize: Theme.sizeBody
                    font.weight: Font.DemiBold
                }
            }
        }
    }

    GlassPanel {
        id: footer
        x: step.columnX
        width: step.rowsWidth + Theme.gap + step.totalsWidth
        anchors.bottom: parent.bottom
        height: Theme.unit * 16

        Row {
            anchors.left: parent.left
            anchors.leftMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gap * 2

            Repeater {
                model: [
                    {
                        "title": Texts.cap("prototyping_development_time"),
                        "value": step.screen.incrementalTime,
                        "bar": step.screen.incrementalTimeBar
                    },
                    {
                        "title": Texts.cap("prototyping_development_cost"),
                        "value": step.screen.incrementalCost,
                        "bar": step.screen.incrementalCostBar
                    }
                ]
                delegate: Column {
                    required property var modelData
                    spacing: Theme.unit
                    width: Theme.unit * 36
                    KitText {
                        text: modelData.title
                        color: Theme.textSecondary
                        font.pixelSize: Theme.sizeSmall
                    }
                    KitText {
                        text: modelData.value
                        color: Theme.caution
                        font.pixelSize: Theme.sizeBody
                        font.weight: Font.DemiBold
                    }
                    CustomProgressBar {
                        id: costBar
                        width: parent.width
                        height: Theme.unit
                        graphic: Theme.caution
                        property real target: modelData.bar
                        onTargetChanged: valueTransition(target, 0.25)
                    }
                }
            }
        }
        KitButton {
            objectName: "incrementalConfirm"
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            filled: true
            text: Texts.cap("prototyping_choose_features")
            onClicked: step.screen.confirmIncremental()
        }
    }
}
