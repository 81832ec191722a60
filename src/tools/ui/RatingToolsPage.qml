import QtQuick
import Brannoch.Kit
import Brannoch.Tools

// The rating tools: the loaded save's games with their ratings over a moving average, and the points each rating
// factor gave them within its range.
Item {
    id: page
    property RatingToolsScreen screen
    property bool shown: false
    signal closeRequested

    anchors.fill: parent
    opacity: shown ? 1 : 0
    visible: opacity > 0
    onShownChanged: if (shown)
                        page.screen.open()
    Behavior on opacity {
        NumberAnimation {
            duration: Theme.normal
            easing.type: Easing.InOutQuad
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    PageFrame {
        x: 120
        y: 56
        width: parent.width - 240
        height: parent.height - 112
        icon: "star"
        title: "Rating tools"
        onCloseClicked: page.closeRequested()

        // The toolbar goes on over a second line where the interface scale leaves no room for it in one.
        Flow {
            id: bar
            width: parent.width
            spacing: Theme.gap
            SectionMenu {
                objectName: "ratingPages"
                tabWidth: Theme.unit * 30
                tabs: [
                    { icon: "sports_esports", text: "Games" },
                    { icon: "tune", text: "Aspects" }
                ]
                onSectionSelected: section => page.screen.selectPage(section)
            }
            ListButtonSelector {
                objectName: "ratingGamesOrder"
                visible: page.screen.page === 0
                width: Theme.unit * 50
                circular: true
                model: ["Rating, highest first", "Rating, lowest first", "Newest first", "As released"]
                onSelected: item => page.screen.selectGamesOrder(item)
            }
            ListButtonSelector {
                objectName: "ratingAspectsOrder"
                visible: page.screen.page === 1
                width: Theme.unit * 50
                circular: true
                model: ["As in the table", "By average", "By range", "By spread"]
                onSelected: item => page.screen.selectAspectsOrder(item)
            }
            KitButton {
                objectName: "ratingRecalculate"
                icon: "restore"
                text: "Re-rate games"
                tooltip: "Rates every game afresh with the rating table as it stands"
                enabled: page.screen.games.length > 0
                onClicked: page.screen.recalculateValues()
            }
            KitText {
                objectName: "ratingRecalculated"
                height: Theme.control
                verticalAlignment: Text.AlignVCenter
                text: page.screen.recalculated
                secondary: true
            }
            KitButton {
                objectName: "ratingPrecision"
                visible: page.screen.page === 0
                icon: "show_chart"
                text: "Average of " + page.screen.precision
                tooltip: "How many games the moving average takes"
                onClicked: page.screen.cyclePrecision()
            }
        }

        KitText {
            anchors.top: bar.bottom
            anchors.topMargin: Theme.gap
            visible: page.screen.games.length === 0
            text: page.screen.error !== "" ? page.screen.error : "No released game: load a save with released games from the main menu first"
            secondary: true
        }

        Item {
            id: gamesPage
            objectName: "ratingGamesPage"
            visible: page.screen.page === 0 && page.screen.games.length > 0
            anchors.top: bar.bottom
            anchors.topMargin: Theme.gap
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom

            GlassPanel {
                id: chartPanel
                width: parent.width
                height: 280
                ColumnChart {
                    id: ratingChart
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    color: Theme.caution
                    radius: 2
                }
                LineGraph {
                    id: averageLine
                    anchors.fill: ratingChart
                    circleSize: 0
                    lineColor: Theme.text
                }
                Connections {
                    target: page.screen
                    function onChanged() {
                        ratingChart.setRealValues(page.screen.ratings, 1, 10);
                        averageLine.setValues(page.screen.averages, 1, 10);
                    }
                }
            }
            ListView {
                id: gameList
                objectName: "ratingGames"
                anchors.top: chartPanel.bottom
                anchors.topMargin: Theme.gap
                width: parent.width
                anchors.bottom: parent.bottom
                clip: true
                spacing: Theme.unit
                boundsBehavior: Flickable.StopAtBounds
                model: page.screen.games
                delegate: GlassPanel {
                    id: gameRow
                    required property var modelData
                    objectName: "ratingGameRow"
                    width: gameList.width
                    height: Theme.control * 1.25
                    radius: Theme.radiusInner
                    KitText {
                        id: gameTitle
                        x: Theme.gap
                        width: parent.width * 0.3
                        anchors.verticalCenter: parent.verticalCenter
                        text: gameRow.modelData.title
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                    }
                    RichLabel {
                        id: technology
                        anchors.left: gameTitle.right
                        anchors.leftMargin: Theme.gap
                        width: Theme.unit * 18
                        anchors.verticalCenter: parent.verticalCenter
                        markup: gameRow.modelData.technology
                        color: Theme.technology
                    }
                    RichLabel {
                        anchors.left: technology.right
                        anchors.leftMargin: Theme.gap
                        width: Theme.unit * 18
                        anchors.verticalCenter: parent.verticalCenter
                        markup: gameRow.modelData.design
                        color: Theme.design
                    }
                    Row {
                        anchors.right: ratingText.left
                        anchors.rightMargin: Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                        Repeater {
                            model: gameRow.modelData.stars
                            delegate: Item {
                                id: star
                                required property real modelData
                                width: Theme.sizeHeading
                                height: width
                                Icon {
                                    name: "star"
                                    color: Theme.textDisabled
                                    font.pixelSize: star.width
                                }
                                Item {
                                    width: star.width * star.modelData
                                    height: star.height
                                    clip: true
                                    Icon {
                                        name: "star"
                                        color: Theme.caution
                                        font.pixelSize: star.width
                                    }
                                }
                            }
                        }
                    }
                    KitText {
                        id: ratingText
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.gap
                        width: Theme.unit * 8
                        horizontalAlignment: Text.AlignRight
                        anchors.verticalCenter: parent.verticalCenter
                        text: gameRow.modelData.rating
                        font.weight: Font.Bold
                    }
                }
            }
        }

        GlassPanel {
            id: editPanel
            objectName: "ratingEditPanel"
            readonly property var estimate: page.screen.estimate
            visible: page.screen.page === 1 && page.screen.editingKey !== ""
            anchors.top: bar.bottom
            anchors.topMargin: Theme.gap
            anchors.left: parent.left
            anchors.right: parent.right
            height: visible ? editColumn.implicitHeight + Theme.gap * 2 : 0
            radius: Theme.radiusInner

            Column {
                id: editColumn
                x: Theme.gap
                y: Theme.gap
                width: parent.width - Theme.gap * 2
                spacing: Theme.gap

                Row {
                    // The buttons' tooltips stand over the chart below.
                    z: 1
                    spacing: Theme.gap
                    KitText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: page.screen.editingKey
                        font.family: Theme.fontMono
                    }
                    KitButton {
                        objectName: "ratingCalculateImpact"
                        icon: "play_arrow"
                        text: "Calculate impact"
                        tooltip: "Rates the games again with these values; the table itself is not changed"
                        onClicked: page.screen.calculateImpact()
                    }
                    KitButton {
                        objectName: "ratingEditPrecision"
                        icon: "show_chart"
                        text: "Average of " + page.screen.editPrecision
                        onClicked: page.screen.cycleEditPrecision()
                    }
                    KitButton {
                        objectName: "ratingEditClose"
                        icon: "close"
                        text: "Close"
                        onClicked: page.screen.toggleEditing(page.screen.editingKey)
                    }
                }
                Item {
                    width: parent.width
                    height: 160
                    ColumnChart {
                        id: editChart
                        anchors.fill: parent
                        color: Theme.technology
                        radius: 2
                    }
                    LineGraph {
                        id: editLine
                        anchors.fill: parent
                        circleSize: 0
                        lineColor: Theme.text
                    }
                    Connections {
                        target: page.screen
                        function onChanged() {
                            editChart.setRealValues(page.screen.editPoints, page.screen.editMinimum, page.screen.editMaximum);
                            editLine.setValues(page.screen.editAverages, page.screen.editMinimum, page.screen.editMaximum);
                        }
                    }
                }
                Flow {
                    width: parent.width
                    spacing: Theme.gap
                    Repeater {
                        model: page.screen.editInputs
                        delegate: Row {
                            id: editInput
                            required property var modelData
                            required property int index
                            spacing: Theme.unit
                            KitText {
                                anchors.verticalCenter: parent.verticalCenter
                                width: Theme.unit * 24
                                horizontalAlignment: Text.AlignRight
                                text: editInput.modelData.label
                                secondary: true
                                elide: Text.ElideLeft
                            }
                            LogoField {
                                objectName: "ratingEditInput_" + editInput.index
                                width: Theme.control * 3
                                text: editInput.modelData.text
                                onEdited: text => page.screen.setEditInput(editInput.index, text)
                            }
                        }
                    }
                }
                Row {
                    objectName: "ratingEstimate"
                    visible: editPanel.estimate.used !== undefined
                    width: parent.width
                    spacing: Theme.gap
                    KitText {
                        width: Theme.unit * 8
                        horizontalAlignment: Text.AlignRight
                        anchors.verticalCenter: parent.verticalCenter
                        text: editPanel.estimate.minimum ?? ""
                        secondary: true
                    }
                    Rectangle {
                        id: estimateTrack
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - Theme.unit * 60 - Theme.gap * 3
                        height: Theme.unit * 2
                        radius: height / 2
                        color: Theme.glass
                        Rectangle {
                            x: (editPanel.estimate.usedStart ?? 0) * estimateTrack.width
                            width: Math.max(Theme.unit, ((editPanel.estimate.usedEnd ?? 0) - (editPanel.estimate.usedStart ?? 0)) * estimateTrack.width)
                            height: parent.height
                            radius: height / 2
                            color: Theme.technology
                        }
                        Rectangle {
                            x: (editPanel.estimate.averageFraction ?? 0) * estimateTrack.width - width / 2
                            width: Theme.unit / 2
                            height: parent.height * 2
                            anchors.verticalCenter: parent.verticalCenter
                            color: Theme.caution
                        }
                    }
                    KitText {
                        width: Theme.unit * 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: editPanel.estimate.maximum ?? ""
                        secondary: true
                    }
                    Column {
                        width: Theme.unit * 44
                        anchors.verticalCenter: parent.verticalCenter
                        KitText {
                            objectName: "ratingEstimateUsed"
                            width: parent.width
                            text: editPanel.estimate.used ?? ""
                            font.pixelSize: Theme.sizeSmall
                        }
                        KitText {
                            objectName: "ratingEstimateAverage"
                            width: parent.width
                            text: editPanel.estimate.average ?? ""
                            color: Theme.caution
                            font.pixelSize: Theme.sizeSmall
                        }
                    }
                }
            }
        }

        ListView {
            id: aspectList
            objectName: "ratingAspects"
            visible: page.screen.page === 1 && page.screen.games.length > 0
            anchors.top: editPanel.visible ? editPanel.bottom : bar.bottom
            anchors.topMargin: Theme.gap
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true
            spacing: Theme.unit
            boundsBehavior: Flickable.StopAtBounds
            model: page.screen.aspects
            delegate: GlassPanel {
                id: aspectRow
                required property var modelData
                objectName: "ratingAspectRow"
                width: aspectList.width
                height: Theme.control * 1.5
                radius: Theme.radiusInner
                KitText {
                    id: aspectKey
                    x: Theme.gap
                    width: parent.width * 0.25
                    anchors.verticalCenter: parent.verticalCenter
                    text: aspectRow.modelData.key
                    font.family: Theme.fontMono
                    elide: Text.ElideRight
                }
                KitText {
                    id: minimum
                    anchors.left: aspectKey.right
                    anchors.leftMargin: Theme.gap
                    width: Theme.unit * 8
                    horizontalAlignment: Text.AlignRight
                    anchors.verticalCenter: parent.verticalCenter
                    text: aspectRow.modelData.minimum
                    secondary: true
                }
                Rectangle {
                    id: rangeTrack
                    anchors.left: minimum.right
                    anchors.leftMargin: Theme.unit * 2
                    anchors.right: maximum.left
                    anchors.rightMargin: Theme.unit * 2
                    anchors.verticalCenter: parent.verticalCenter
                    height: Theme.unit * 2
                    radius: height / 2
                    color: Theme.glass
                    Rectangle {
                        x: aspectRow.modelData.usedStart * rangeTrack.width
                        width: Math.max(Theme.unit, (aspectRow.modelData.usedEnd - aspectRow.modelData.usedStart) * rangeTrack.width)
                        height: parent.height
                        radius: height / 2
                        color: Theme.technology
                    }
                    Rectangle {
                        x: aspectRow.modelData.averageFraction * rangeTrack.width - width / 2
                        width: Theme.unit / 2
                        height: parent.height * 2
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.caution
                    }
                }
                KitText {
                    id: maximum
                    anchors.right: usage.left
                    anchors.rightMargin: Theme.gap
                    width: Theme.unit * 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: aspectRow.modelData.maximum
                    secondary: true
                }
                KitButton {
                    id: editButton
                    objectName: "ratingEdit_" + aspectRow.modelData.key
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "tune"
                    tooltip: "Try other values for this factor"
                    onClicked: page.screen.toggleEditing(aspectRow.modelData.key)
                }
                Column {
                    id: usage
                    anchors.right: editButton.left
                    anchors.rightMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.unit * 30
                    KitText {
                        width: parent.width
                        text: aspectRow.modelData.used
                        font.pixelSize: Theme.sizeSmall
                    }
                    KitText {
                        width: parent.width
                        text: aspectRow.modelData.average
                        color: Theme.caution
                        font.pixelSize: Theme.sizeSmall
                    }
                }
            }
        }
    }
}
