import QtQuick
import Brannoch.Kit
import Brannoch.Tools

// The page every simulation tool is drawn in: the result (a chart with its sections and summary, or a stacked bar
// per quarter), the test inputs and the tunable values, one of them at a time.
Item {
    id: page
    property ToolScreen screen
    property bool shown: false
    signal closeRequested

    anchors.fill: parent
    opacity: shown ? 1 : 0
    visible: opacity > 0
    onShownChanged: if (shown)
                        page.screen.run()
    Behavior on opacity {
        NumberAnimation {
            duration: Theme.normal
            easing.type: Easing.InOutQuad
        }
    }

    // Clicks do not fall through to the list of tools.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    PageFrame {
        id: frame
        x: 120
        y: 56
        width: parent.width - 240
        height: parent.height - 112
        icon: page.screen.icon
        title: page.screen.title
        onCloseClicked: page.closeRequested()

        Item {
            id: result
            objectName: page.objectName + "Result"
            anchors.fill: parent
            visible: page.screen.page === ToolScreen.ResultPage

            Row {
                id: bar
                spacing: Theme.gap
                SectionMenu {
                    objectName: page.objectName + "Sections"
                    visible: page.screen.sections.length > 0
                    tabWidth: Theme.unit * 30
                    tabs: page.screen.sections
                    onSectionSelected: section => page.screen.selectSection(section)
                }
                KitButton {
                    objectName: page.objectName + "Inputs"
                    visible: page.screen.hasInputs
                    icon: "tune"
                    text: "Test data"
                    onClicked: page.screen.openInputs()
                }
                KitButton {
                    objectName: page.objectName + "Values"
                    visible: page.screen.hasValues
                    icon: "functions"
                    text: "Tunable values"
                    onClicked: page.screen.openValues()
                }
            }
            // The summary stands beside the bar, or under it where the two do not fit on one line.
            KitText {
                id: summary
                objectName: page.objectName + "Summary"
                readonly property bool below: implicitWidth > parent.width - bar.width - Theme.gap
                anchors.right: parent.right
                y: below ? bar.height + Theme.unit : (bar.height - height) / 2
                width: Math.min(implicitWidth, parent.width)
                horizontalAlignment: Text.AlignRight
                text: page.screen.error !== "" ? page.screen.error : page.screen.summary
                color: page.screen.error !== "" ? Theme.bad : Theme.text
                font.pixelSize: Theme.sizeHeading
                elide: Text.ElideLeft
            }

            GlassPanel {
                id: chartPanel
                visible: page.screen.sections.length > 0
                anchors.top: summary.below ? summary.bottom : bar.bottom
                anchors.topMargin: Theme.gap
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                ColumnChart {
                    objectName: page.objectName + "Chart"
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    spacing: count > 200 ? 0 : Theme.unit / 4
                    radius: 2
                    color: page.screen.section === 1 ? Theme.fans : page.screen.section === 2 ? Theme.research : Theme.money
                    values: page.screen.chartValues
                }
                KitText {
                    anchors.centerIn: parent
                    visible: page.screen.chartValues.length === 0
                    text: "No week: the popularity is spent from the start"
                    secondary: true
                }
            }

            GlassPanel {
                visible: page.screen.sections.length === 0
                anchors.top: summary.below ? summary.bottom : bar.bottom
                anchors.topMargin: Theme.gap
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                ListView {
                    id: quarters
                    objectName: page.objectName + "Quarters"
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    clip: true
                    spacing: Theme.unit
                    boundsBehavior: Flickable.StopAtBounds
                    model: page.screen.quarters
                    delegate: QuarterRow {
                        width: quarters.width
                    }
                }
                KitText {
                    anchors.centerIn: parent
                    visible: page.screen.quarters.length === 0
                    text: "Nothing on the market: the table is empty"
                    secondary: true
                }
            }
        }

        Item {
            id: inputs
            objectName: page.objectName + "InputsPage"
            anchors.fill: parent
            visible: page.screen.page === ToolScreen.InputsPage

            Grid {
                id: fieldGrid
                columns: 3
                columnSpacing: Theme.gap * 2
                rowSpacing: Theme.gap
                Repeater {
                    model: page.screen.fields
                    delegate: Item {
                        id: cell
                        required property var modelData
                        width: (inputs.width - Theme.gap * 4) / 3
                        height: Theme.control
                        KitText {
                            anchors.left: parent.left
                            anchors.right: control.left
                            anchors.rightMargin: Theme.unit * 2
                            anchors.verticalCenter: parent.verticalCenter
                            text: cell.modelData.label
                            secondary: true
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                        Loader {
                            id: control
                            anchors.right: parent.right
                            width: Theme.control * 4
                            height: parent.height
                            sourceComponent: cell.modelData.slider ? sliderInput : cell.modelData.options.length > 0 ? choiceInput : textInput
                        }
                        Component {
                            id: textInput
                            LogoField {
                                objectName: "toolField_" + cell.modelData.key
                                numeric: true
                                text: cell.modelData.text
                                onEdited: text => page.screen.setField(cell.modelData.key, text)
                            }
                        }
                        Component {
                            id: choiceInput
                            ListButtonSelector {
                                objectName: "toolField_" + cell.modelData.key
                                model: cell.modelData.options
                                Component.onCompleted: selectItem(Number(cell.modelData.text))
                                onSelected: item => page.screen.setField(cell.modelData.key, String(item))
                            }
                        }
                        Component {
                            id: sliderInput
                            SmallSlider {
                                objectName: "toolField_" + cell.modelData.key
                                value: Number(cell.modelData.text)
                                onMoved: value => page.screen.setField(cell.modelData.key, String(value))
                            }
                        }
                    }
                }
            }
            KitText {
                anchors.top: fieldGrid.bottom
                anchors.topMargin: Theme.gap * 2
                text: page.screen.inputsNote
                font.pixelSize: Theme.sizeHeading
            }
            KitButton {
                objectName: page.objectName + "InputsDone"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                filled: true
                icon: "play_arrow"
                text: "Simulate"
                onClicked: page.screen.closeInputs()
            }
        }

        Item {
            id: values
            objectName: page.objectName + "ValuesPage"
            anchors.fill: parent
            visible: page.screen.page === ToolScreen.ValuesPage

            Grid {
                id: valueGrid
                columns: 2
                columnSpacing: Theme.gap * 2
                rowSpacing: Theme.gap
                Repeater {
                    model: page.screen.values
                    delegate: Item {
                        id: row
                        required property var modelData
                        width: (values.width - Theme.gap * 2) / 2
                        height: Theme.control
                        KitText {
                            anchors.left: parent.left
                            anchors.right: valueField.left
                            anchors.rightMargin: Theme.unit * 2
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.modelData.key
                            font.family: Theme.fontMono
                            secondary: true
                            elide: Text.ElideRight
                        }
                        LogoField {
                            id: valueField
                            objectName: "toolValue_" + row.modelData.key
                            anchors.right: parent.right
                            width: Theme.control * 3
                            height: parent.height
                            numeric: true
                            text: row.modelData.text
                            onEdited: text => page.screen.typeValue(row.modelData.key, text)
                        }
                    }
                }
            }
            KitText {
                objectName: page.objectName + "ValuesError"
                anchors.left: parent.left
                anchors.verticalCenter: valueButtons.verticalCenter
                text: page.screen.error
                color: Theme.bad
            }
            Row {
                id: valueButtons
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                spacing: Theme.gap
                KitButton {
                    objectName: page.objectName + "ValuesBack"
                    icon: "arrow_back"
                    text: "Back"
                    onClicked: page.screen.closeValues()
                }
                KitButton {
                    objectName: page.objectName + "ValuesWrite"
                    filled: true
                    icon: "save"
                    text: "Write to the custom data"
                    onClicked: page.screen.applyValues()
                }
            }
        }
    }
}
