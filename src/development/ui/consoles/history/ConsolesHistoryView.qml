import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The consoles history: the released consoles one at a time, newest first, with their features, weekly revenue, a
// sortable list and the rating analysis. It plays the apps' transitions and holds the clock while it is open.
Item {
    id: view
    objectName: "consolesHistory"
    visible: false
    readonly property alias history: history

    ConsolesHistoryScreen {
        id: history
        objectName: "consolesHistoryScreen"
        root: view
        content: frame
    }

    PaintedGround {
        anchors.fill: parent
        moving: false
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    component Bar: Column {
        property string label
        property real value: 0
        property color tint: Theme.accent
        spacing: Theme.unit
        onValueChanged: bar.setValue(value)
        KitText {
            text: parent.label
            secondary: true
        }
        CustomProgressBar {
            id: bar
            width: parent.width
            graphic: parent.tint
            Component.onCompleted: bar.setValue(parent.value)
        }
    }

    PageFrame {
        id: frame
        objectName: "consolesHistoryFrame"
        anchors.fill: parent
        anchors.leftMargin: Theme.unit * 15
        anchors.rightMargin: Theme.unit * 15
        anchors.topMargin: Theme.unit * 7
        anchors.bottomMargin: Theme.unit * 7
        icon: "history"
        title: Texts.cap("consoles_history")
        onCloseClicked: history.close()

        // The page is built only while it shows: as its opening starts, and let go once it has closed.
        Loader {
            anchors.fill: parent
            active: view.visible
            sourceComponent: HistoryFrame {
                id: body
                anchors.fill: parent
                readonly property var d: history.details
                prefix: "consolesHistory"
                // Over the console's picture.
                pagerWidth: 520
                title: body.d.title || ""
                counter: body.d.counter || ""
                count: history.count
                listOpen: history.view === 3
                listText: Texts.cap("consoles_history_list")
                backShown: history.view === 1 || history.view === 2 || history.view === 4
                onPrevious: history.previous()
                onNext: history.next()
                onListClicked: history.view === 3 ? history.back() : history.openList()
                onBackClicked: history.back()

                // Details: the picture, technology, design, hardware, the rating and the figures.
                Item {
                    id: detailsView
                    objectName: "consolesHistoryDetails"
                    anchors.fill: parent
                    visible: history.view === 0

                    GlassPanel {
                        id: pictureCard
                        width: 520
                        height: 520
                        ConsoleDesignPreview {
                            objectName: "consolesHistoryPicture"
                            anchors.centerIn: parent
                            width: parent.width - 2 * Theme.gap
                            height: width / aspect
                            layers: body.d.layers || []
                        }
                    }
                    Column {
                        anchors.left: pictureCard.right
                        anchors.leftMargin: Theme.gap * 2
                        // The bars keep the length they have on the reference canvas on a wide one (a small
                        // interface scale), like the analysis' two columns.
                        width: Math.min(parent.width, Theme.unit * 210) - pictureCard.width - Theme.gap * 2
                        spacing: Theme.unit * 2
                        Bar {
                            width: parent.width
                            label: body.d.technologyText || ""
                            value: body.d.technologyBar || 0
                            tint: Theme.technology
                        }
                        Bar {
                            width: parent.width
                            label: body.d.designText || ""
                            value: body.d.designBar || 0
                            tint: Theme.design
                        }
                        Grid {
                            width: parent.width
                            columns: 2
                            columnSpacing: Theme.gap
                            rowSpacing: Theme.unit * 2
                            Repeater {
                                model: ["cpu", "gpu", "ram", "storage"]
                                Bar {
                                    required property int index
                                    required property string modelData
                                    width: (parent.width - Theme.gap) / 2
                                    label: Texts.cap(modelData)
                                    value: (body.d.aspectBars || [])[index] || 0
                                    tint: Theme.research
                                }
                            }
                        }
                        Row {
                            spacing: Theme.gap
                            HistoryStars {
                                anchors.verticalCenter: parent.verticalCenter
                                prefix: "consolesHistory"
                                fills: body.d.stars || []
                            }
                            KitText {
                                objectName: "consolesHistoryRating"
                                anchors.verticalCenter: parent.verticalCenter
                                text: body.d.ratingText || ""
                                font.pixelSize: Theme.sizeHeading
                                font.weight: Font.Bold
                            }
                        }
                        KitText {
                            objectName: "consolesHistoryStats"
                            text: body.d.statsText || ""
                            lineHeight: 1.2
                        }
                        KitText {
                            objectName: "consolesHistoryAwards"
                            visible: (body.d.awardsText || "") !== ""
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: Texts.cap("consoles_history_awards") + ": " + (body.d.awardsText || "")
                            color: Theme.caution
                        }
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        spacing: Theme.unit * 2
                        KitButton {
                            objectName: "consolesHistoryOpenFeatures"
                            icon: "memory"
                            text: Texts.cap("features")
                            onClicked: history.openFeatures()
                        }
                        KitButton {
                            objectName: "consolesHistoryOpenStatistics"
                            icon: "bar_chart"
                            text: Texts.cap("statistics")
                            enabled: history.statistics.shown
                            onClicked: history.openStatistics()
                        }
                        KitButton {
                            objectName: "consolesHistoryOpenAnalysis"
                            icon: "query_stats"
                            text: Texts.cap("rating_analysis")
                            onClicked: history.openAnalysis()
                        }
                    }
                }

                // Features: under a title each, the graphics technologies, then the services and options.
                Flickable {
                    id: featuresScroll
                    objectName: "consolesHistoryFeatures"
                    anchors.fill: parent
                    anchors.bottomMargin: Theme.control + Theme.gap
                    visible: history.view === 1
                    contentHeight: featureColumn.implicitHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    Column {
                        id: featureColumn
                        width: parent.width
                        spacing: Theme.unit
                        KitText {
                            objectName: "consolesHistoryGraphicsTitle"
                            visible: history.graphicsRows > 0
                            text: Texts.cap("consoles_history_graphics")
                            secondary: true
                        }
                        Repeater {
                            model: history.featureRows
                            Column {
                                id: featureEntry
                                required property int index
                                required property var modelData
                                width: featureColumn.width
                                spacing: Theme.unit
                                KitText {
                                    objectName: "consolesHistoryFeaturesTitle"
                                    visible: history.featuresTitleShown && featureEntry.index === history.graphicsRows
                                    topPadding: Theme.gap
                                    text: Texts.cap("consoles_history_services")
                                    secondary: true
                                }
                                HistoryFeatureRow {
                                    width: Math.min(featureColumn.width, 720)
                                    titleObjectName: "consolesHistoryFeature" + featureEntry.index
                                    row: featureEntry.modelData
                                }
                            }
                        }
                    }
                }
                ScrollMark {
                    objectName: "consolesHistoryFeaturesScrollMark"
                    view: featuresScroll
                    x: featuresScroll.x + featuresScroll.width + Theme.unit
                }

                HistoryStatistics {
                    objectName: "consolesHistoryStatistics"
                    anchors.fill: parent
                    anchors.bottomMargin: Theme.control + Theme.gap
                    visible: history.view === 2
                    prefix: "consolesHistory"
                    figures: history.statistics
                }

                // The list of all consoles, in the order chosen.
                Item {
                    objectName: "consolesHistoryList"
                    anchors.fill: parent
                    visible: history.view === 3
                    KitText {
                        objectName: "consolesHistoryListTitle"
                        text: history.listTitle
                        font.pixelSize: Theme.sizeHeading
                        font.weight: Font.Bold
                    }
                    ListButtonSelector {
                        id: sortSelector
                        objectName: "consolesHistorySort"
                        anchors.right: parent.right
                        width: 480
                        model: history.sortNames
                        circular: true
                        onSelected: item => history.setSort(item)
                        // The order chosen before the page last closed.
                        Component.onCompleted: selectItem(history.sort)
                    }
                    Flickable {
                        id: listScroll
                        anchors.top: sortSelector.bottom
                        anchors.topMargin: Theme.gap
                        anchors.bottom: parent.bottom
                        width: parent.width
                        contentHeight: listColumn.implicitHeight
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        Column {
                            id: listColumn
                            width: parent.width
                            spacing: Theme.unit
                            Repeater {
                                model: history.listRows
                                HistoryListRow {
                                    required property int index
                                    required property var modelData
                                    objectName: "consolesHistoryRow" + index
                                    width: listColumn.width
                                    row: modelData
                                    onClicked: history.openFromList(modelData.id)
                                }
                            }
                        }
                    }
                    ScrollMark {
                        objectName: "consolesHistoryListScrollMark"
                        view: listScroll
                        x: listScroll.x + listScroll.width + Theme.unit
                    }
                }

                RatingAnalysisList {
                    objectName: "consolesHistoryAnalysis"
                    anchors.fill: parent
                    anchors.bottomMargin: Theme.control + Theme.gap
                    visible: history.view === 4
                    section: history.analysisSection
                    rows: history.analysisRows
                    onSectionChosen: section => history.selectAnalysisSection(section)
                }
            }
        }
    }
}
