import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The prototype's results: the most telling comparisons pop in one after another, the overall rate counts up, a
// continue raises the features' levels and shows their bars, and the next hands over to pre-production.
StagePanel {
    id: root
    objectName: "prototypingResults"
    icon: "science"
    title: Texts.cap("prototyping_results_title")
    required property PrototypingResultsScreen screen
    /// Where the stage that follows waits, which takes this page's place as it slides away.
    property StageSlot handsOverTo: null

    Connections {
        target: root.screen
        function onFinished() {
            if (root.handsOverTo)
                root.handOver(root.handsOverTo);
            else
                root.close();
        }
    }
    onOpened: {
        root.screen.open();
        rateCount.restart();
    }

    Item {
        anchors.fill: parent

        KitText {
            id: genres
            objectName: "prototypingGenres"
            anchors.left: parent.left
            anchors.top: parent.top
            text: root.screen.genreText
            color: Theme.textSecondary
            font.pixelSize: Theme.sizeHeading
        }

        // The comparisons, until the levels take their place.
        Column {
            id: insights
            objectName: "prototypingInsights"
            anchors.left: parent.left
            anchors.top: genres.bottom
            anchors.topMargin: Theme.gap
            width: parent.width * 0.62
            spacing: Theme.unit * 2
            visible: !root.screen.levelsStarted

            Repeater {
                model: root.screen.insights
                delegate: GlassPanel {
                    id: insight
                    required property var modelData
                    objectName: "prototypingInsight"
                    width: insights.width
                    height: Theme.unit * 10
                    opacity: 0

                    SequentialAnimation {
                        running: true
                        PauseAnimation {
                            duration: insight.modelData.delay * 1000
                        }
                        NumberAnimation {
                            target: insight
                            property: "opacity"
                            to: 1
                            duration: Theme.normal
                            easing.type: Easing.InOutQuad
                        }
                        ParallelAnimation {
                            NumberAnimation {
                                target: valueText
                                property: "shown"
                                from: 0
                                to: insight.modelData.value
                                duration: 500
                            }
                            ColorAnimation {
                                target: valueBack
                                property: "color"
                                from: insight.modelData.startColour
                                to: insight.modelData.colour
                                duration: 500
                            }
                        }
                    }
                    Row {
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.gap
                        anchors.right: valueBack.left
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.unit * 2
                        Image {
                            width: Theme.unit * 4
                            height: Theme.unit * 4
                            anchors.verticalCenter: parent.verticalCenter
                            source: "image://sprite/" + insight.modelData.icon1
                            sourceSize.width: width
                            sourceSize.height: height
                        }
                        KitText {
                            width: (parent.width - Theme.unit * 16) / 2
                            anchors.verticalCenter: parent.verticalCenter
                            text: insight.modelData.title1
                            font.pixelSize: Theme.sizeBody
                            elide: Text.ElideRight
                        }
                        Icon {
                            name: "add"
                            color: Theme.textSecondary
                        }
                        Image {
                            width: Theme.unit * 4
                            height: Theme.unit * 4
                            anchors.verticalCenter: parent.verticalCenter
                            source: "image://sprite/" + insight.modelData.icon2
                            sourceSize.width: width
                            sourceSize.height: height
                        }
                        KitText {
                            width: (parent.width - Theme.unit * 16) / 2
                            anchors.verticalCenter: parent.verticalCenter
                            text: insight.modelData.title2
                            font.pixelSize: Theme.sizeBody
                            elide: Text.ElideRight
                        }
                    }
                    Rectangle {
                        id: valueBack
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.unit * 2
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.unit * 10
                        height: Theme.control
                        radius: Theme.radiusInner
                        color: insight.modelData.startColour
                        KitText {
                            id: valueText
                            property real shown: 0
                            objectName: "prototypingInsightValue"
                            anchors.centerIn: parent
                            text: Math.round(shown)
                            color: Theme.accentText
                            font.pixelSize: Theme.sizeBody
                            font.weight: Font.Bold
                        }
                    }
                }
            }
        }

        // The levels of the prototyped features; a large game's list scrolls to its newest row.
        Flickable {
            id: levelList
            objectName: "prototypingLevels"
            anchors.left: parent.left
            anchors.top: genres.bottom
            anchors.topMargin: Theme.gap
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.control + Theme.gap
            width: parent.width * 0.62
            clip: true
            contentHeight: levels.height
            visible: root.screen.levelsStarted

            Behavior on contentY {
                NumberAnimation {
                    duration: Theme.normal
                    easing.type: Easing.InOutQuad
                }
            }

            Column {
                id: levels
                width: levelList.width
                spacing: Theme.unit * 2

                Repeater {
                    model: root.screen.levelSteps
                    delegate: FeatureLevelRow {
                        required property var modelData
                        width: levels.width
                        onShownChanged: {
                            if (shown)
                                levelList.contentY = Math.max(0, y + height - levelList.height);
                        }
                        Component.onCompleted: animateFeature(modelData.feature, modelData.oldLevel, modelData.newLevel, modelData.delay)
                    }
                }
            }
        }

        // The overall rate of the feature set.
        GlassPanel {
            anchors.right: parent.right
            anchors.top: genres.bottom
            anchors.topMargin: Theme.gap
            width: parent.width * 0.38 - Theme.gap
            height: Theme.unit * 52

            KitButton {
                objectName: "prototypingRateInfo"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.unit * 2
                icon: "info"
                tooltip: Texts.cap("prototyping_rate_info")
                tooltipEndsAtRight: true
            }
            KitText {
                id: rateTitle
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: Theme.gap
                text: Texts.cap("prototyping_feature_compatibility")
                color: Theme.textSecondary
                font.pixelSize: Theme.sizeBody
            }
            CircularProgressBar {
                id: rateRing
                anchors.centerIn: parent
                progressBarRadius: Theme.unit * 13
                progressBarWidth: Theme.unit * 2
            }
            KitText {
                id: rateText
                objectName: "prototypingRate"
                property real shown: 0
                anchors.centerIn: rateRing
                text: Math.round(shown) + "%"
                font.pixelSize: Theme.sizeTitle
                font.weight: Font.Bold
            }
            // The rate's face once it has finished counting.
            CompatibilityCircle {
                objectName: "prototypingRateCircle"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.gap
                mode: CompatibilityCircle.Icon
                value: root.screen.rate
                opacity: root.screen.rateShown ? 1 : 0
                Behavior on opacity {
                    NumberAnimation {
                        duration: Theme.normal
                    }
                }
            }
            SequentialAnimation {
                id: rateCount
                PropertyAction {
                    target: rateText
                    property: "shown"
                    value: 0
                }
                ScriptAction {
                    script: rateRing.setValue(0)
                }
                PauseAnimation {
                    duration: root.screen.rateDelay * 1000
                }
                ScriptAction {
                    script: rateRing.valueTransition(root.screen.rate / 100, 1)
                }
                NumberAnimation {
                    target: rateText
                    property: "shown"
                    to: root.screen.rate
                    duration: 1000
                    easing.type: Easing.InOutQuad
                }
            }
        }

        KitButton {
            objectName: "prototypingContinue"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            filled: true
            text: Texts.cap("prototyping_continue")
            opacity: root.screen.rateShown && (!root.screen.levelsStarted || root.screen.levelsShown) ? 1 : 0.2
            onClicked: root.screen.continueClicked()
        }
    }
}
