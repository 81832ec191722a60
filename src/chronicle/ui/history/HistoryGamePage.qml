import QtQuick
import Brannoch.Kit
import Brannoch.Development
import Brannoch.Chronicle

// A released game's page in the history app: what it was made of at the left, its picture and results at the
// right, with the buttons to its features, statistics and analysis, or its awards in their place.
Item {
    id: gamePage
    objectName: "gamesHistoryPage"
    required property HistoryScreen history
    /// The shown game's page values.
    readonly property var d: gamePage.history.page
    /// Whether the buttons are wider than the room beside the left page (a large interface scale), and so stand
    /// below it too.
    readonly property bool buttonsUnderBoth: buttons.width > width - leftPage.width - Theme.gap
    anchors.fill: parent
    visible: gamePage.history.view === 0 && !gamePage.history.analysisOpen
    opacity: gamePage.history.faded ? 0 : 1
    Behavior on opacity {
        NumberAnimation {
            duration: Theme.normal
            easing.type: Easing.InOutQuad
        }
    }

    GlassPanel {
        id: leftPage
        objectName: "gamesHistoryLeftPage"
        width: Math.round(parent.width * 0.4)
        anchors.top: parent.top
        // As tall as what it holds, up to the buttons when they stand under it too. It scrolls, with a mark, where
        // that leaves too little room (a large interface scale).
        height: Math.min(details.height + Theme.gap * 2,
            gamePage.buttonsUnderBoth ? gamePage.height - buttons.height - Theme.gap : gamePage.height)
        Flickable {
            id: leftScroll
            objectName: "gamesHistoryLeftScroll"
            anchors.fill: parent
            anchors.margins: Theme.gap
            contentHeight: details.height
            interactive: contentHeight > height
            clip: interactive
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: details
                width: parent.width
                spacing: Theme.unit * 2

                // Themes and genres, two of each at most.
                Grid {
                    id: tiles
                    width: parent.width
                    columns: 2
                    columnSpacing: Theme.unit * 2
                    rowSpacing: Theme.unit * 2
                    Repeater {
                        model: (gamePage.d.themes || []).concat(gamePage.d.genres || [])
                        HistoryTile {
                            required property int index
                            required property var modelData
                            objectName: "gamesHistoryTile" + index
                            width: (tiles.width - Theme.unit * 2) / 2
                            entry: modelData
                            tone: index < (gamePage.d.themes || []).length ? Theme.research : Theme.design
                        }
                    }
                }
                Row {
                    id: platformRow
                    width: parent.width
                    spacing: Theme.unit * 2
                    Repeater {
                        model: gamePage.d.platforms || []
                        HistoryTile {
                            required property int index
                            required property var modelData
                            objectName: "gamesHistoryPlatform" + index
                            width: (platformRow.width - Theme.unit * 4) / 3
                            entry: modelData
                            tone: Theme.technology
                        }
                    }
                }

                // Size, audience and price on one line each.
                Row {
                    spacing: Theme.gap
                    height: Theme.control * 0.7
                    KitText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Texts.cap("games_history_size")
                        secondary: true
                        font.pixelSize: Theme.sizeSmall
                    }
                    KitText {
                        objectName: "gamesHistorySize"
                        anchors.verticalCenter: parent.verticalCenter
                        text: gamePage.d.sizeText || ""
                        color: gamePage.d.sizeColour || Theme.text
                        font.weight: Font.Bold
                    }
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.unit / 2
                        Repeater {
                            model: gamePage.d.sizeBars || []
                            Rectangle {
                                required property var modelData
                                width: Theme.unit * 4
                                height: Theme.unit * 1.5
                                radius: height / 2
                                color: modelData
                            }
                        }
                    }
                    KitText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Texts.cap("games_history_price")
                        secondary: true
                        font.pixelSize: Theme.sizeSmall
                    }
                    KitText {
                        objectName: "gamesHistoryPrice"
                        anchors.verticalCenter: parent.verticalCenter
                        text: gamePage.d.priceText || ""
                        color: Theme.money
                        font.weight: Font.Bold
                    }
                }
                Row {
                    objectName: "gamesHistoryAudience"
                    visible: gamePage.d.audienceShown === true
                    spacing: Theme.gap
                    height: Theme.control * 0.7
                    KitText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Texts.cap("games_history_audience")
                        secondary: true
                        font.pixelSize: Theme.sizeSmall
                    }
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.unit
                        Repeater {
                            model: 3
                            Rectangle {
                                required property int index
                                width: Theme.unit * 2
                                height: width
                                radius: width / 2
                                color: index === gamePage.d.audienceMarker ? Theme.accent : Theme.glassHover
                            }
                        }
                    }
                    KitText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: gamePage.d.audienceText || ""
                        font.weight: Font.Bold
                    }
                }

                HistoryBar {
                    width: parent.width
                    label: gamePage.d.technologyText || ""
                    value: gamePage.d.technologyBar || 0
                    tint: Theme.technology
                }
                HistoryBar {
                    width: parent.width
                    label: gamePage.d.designText || ""
                    value: gamePage.d.designBar || 0
                    tint: Theme.design
                }
                Grid {
                    width: parent.width
                    columns: 2
                    columnSpacing: Theme.gap
                    rowSpacing: Theme.unit * 2
                    Repeater {
                        model: ["gameplay", "visuals", "narrative", "polish"]
                        HistoryBar {
                            required property int index
                            required property string modelData
                            width: (parent.width - Theme.gap) / 2
                            label: Texts.cap(modelData)
                            value: (gamePage.d.aspectBars || [])[index] || 0
                            tint: Theme.research
                        }
                    }
                }
            }
        }
        ScrollMark {
            objectName: "gamesHistoryLeftScrollMark"
            view: leftScroll
            x: leftScroll.x + leftScroll.width + (Theme.gap - width) / 2
        }
    }

    // The picture with the logo on it, the rating and the figures.
    Item {
        id: preview
        anchors.left: leftPage.right
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: buttons.top
        anchors.bottomMargin: Theme.gap

        GlassPanel {
            id: pictureCard
            width: Math.min(parent.width, (parent.height - statsColumn.height - Theme.gap) * 1.6)
            height: (width - Theme.gap) * 0.625 + Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter
            Image {
                id: backgroundImage
                objectName: "gamesHistoryPreview"
                anchors.fill: parent
                anchors.margins: Theme.gap / 2
                visible: opacity > 0 && gamePage.history.backgroundPicture !== ""
                source: gamePage.history.backgroundPicture !== "" ? "image://preview/" + gamePage.history.backgroundPicture : ""
                sourceSize.width: 960
                sourceSize.height: 600
                fillMode: Image.PreserveAspectCrop
                opacity: 0
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: Theme.gap / 2
                visible: gamePage.history.previewIsText || gamePage.history.previewPicture === ""
                radius: Theme.radiusInner
                color: Theme.ground
                KitText {
                    objectName: "gamesHistoryPreviewText"
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    // Its lines stop short of the logo in the corner.
                    anchors.rightMargin: Theme.gap + logo.width
                    text: gamePage.history.previewText !== "" ? gamePage.history.previewText : Texts.cap("games_history_no_preview")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    color: Theme.money
                    font.family: Theme.fontMono
                    font.pixelSize: Theme.sizeSmall
                    lineHeight: 1.3
                }
            }
            // Tinted over the picture's place while a game has no picture.
            Rectangle {
                id: overlayImage
                objectName: "gamesHistoryPreviewOverlay"
                anchors.fill: parent
                anchors.margins: Theme.gap / 2
                radius: Theme.radiusInner
                color: "transparent"
            }
            // Each change of the background stops the running fades and starts its own.
            readonly property int backgroundChange: gamePage.history.backgroundChange
            onBackgroundChangeChanged: {
                backgroundFade.stop();
                imageFade.to = gamePage.history.backgroundAlpha;
                imageFade.duration = gamePage.history.backgroundMilliseconds;
                tintFade.to = gamePage.history.overlayTint;
                tintFade.duration = gamePage.history.backgroundMilliseconds;
                backgroundFade.start();
            }
            ParallelAnimation {
                id: backgroundFade
                NumberAnimation {
                    id: imageFade
                    target: backgroundImage
                    property: "opacity"
                }
                ColorAnimation {
                    id: tintFade
                    target: overlayImage
                    property: "color"
                }
            }
            LogoImage {
                id: logo
                objectName: "gamesHistoryLogo"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.gap
                width: parent.height * 0.38
                height: width
                logo: gamePage.d.logo || ""
            }
        }
        Column {
            id: statsColumn
            anchors.top: pictureCard.bottom
            anchors.topMargin: Theme.gap
            anchors.left: pictureCard.left
            anchors.right: pictureCard.right
            spacing: Theme.unit * 1.5
            KitText {
                objectName: "gamesHistoryPreviewTitle"
                width: parent.width
                textFormat: Text.PlainText
                elide: Text.ElideRight
                text: gamePage.d.title || ""
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.Bold
            }
            Row {
                spacing: Theme.gap
                HistoryStars {
                    anchors.verticalCenter: parent.verticalCenter
                    prefix: "gamesHistory"
                    fills: gamePage.d.stars || []
                }
                KitText {
                    objectName: "gamesHistoryRating"
                    anchors.verticalCenter: parent.verticalCenter
                    text: gamePage.d.ratingText || ""
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.Bold
                }
            }
            RichLabel {
                objectName: "gamesHistoryStats"
                width: parent.width
                markup: gamePage.d.statsText || ""
                lineHeight: 1.2
            }
        }
    }

    // The buttons, or the awards in their place.
    Row {
        id: buttons
        objectName: "gamesHistoryButtons"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: Theme.unit * 2
        visible: !gamePage.history.awardsOpen
        KitButton {
            objectName: "gamesHistoryAwardsButton"
            visible: gamePage.d.awardsShown === true
            icon: "auto_awesome"
            tooltip: Texts.cap("games_history_awards_tip")
            onClicked: gamePage.history.toggleAwards()
        }
        KitButton {
            objectName: "gamesHistoryOpenFeatures"
            icon: "tune"
            text: Texts.cap("features")
            onClicked: gamePage.history.openFeatures()
        }
        KitButton {
            objectName: "gamesHistoryOpenStatistics"
            icon: "bar_chart"
            text: Texts.cap("statistics")
            enabled: gamePage.history.statistics.shown
            onClicked: gamePage.history.openStatistics()
        }
        KitButton {
            objectName: "gamesHistoryOpenAnalysis"
            icon: "query_stats"
            text: Texts.cap("rating_analysis")
            onClicked: gamePage.history.openAnalysis()
        }
        KitButton {
            objectName: "gamesHistoryAnalyse"
            visible: gamePage.d.analysisShown === true
            filled: true
            icon: "insights"
            text: Texts.cap("games_history_analyse")
            tooltip: Texts.cap("games_history_analyse_tip")
            tooltipEndsAtRight: true
            onClicked: gamePage.history.analyse()
        }
    }
    GlassPanel {
        objectName: "gamesHistoryAwards"
        anchors.left: leftPage.right
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.max(Theme.control, awardsText.implicitHeight + Theme.gap)
        visible: gamePage.history.awardsOpen
        tint: awardsMouse.pressed ? Theme.glassPressed : awardsMouse.containsMouse ? Theme.glassHover : Theme.glass
        Icon {
            id: awardsIcon
            anchors.left: parent.left
            anchors.leftMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            name: "auto_awesome"
            color: Theme.caution
            font.pixelSize: Theme.sizeHeading
        }
        KitText {
            id: awardsText
            objectName: "gamesHistoryAwardsText"
            anchors.left: awardsIcon.right
            anchors.leftMargin: Theme.unit * 2
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.WordWrap
            text: gamePage.d.awardsText || ""
            color: Theme.caution
        }
        MouseArea {
            id: awardsMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: gamePage.history.toggleAwards()
        }
    }
}
