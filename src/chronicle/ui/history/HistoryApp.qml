import QtQuick
import Brannoch.Kit
import Brannoch.Desktop
import Brannoch.Development
import Brannoch.Chronicle

// The history app: the studio's released games one at a time, newest first, with what they were made of, what
// they scored and earned, their awards, features, weekly revenue and rating analysis, and a list of them all. The
// launcher's menu also leads to the engines and the consoles histories, which open over the apps.
AppFrame {
    id: app
    objectName: "historyApp"
    appKey: "History"
    icon: "history"
    title: Texts.cap("games_history")
    readonly property alias history: history
    signal enginesChosen
    signal consolesChosen

    unlocked: history.available
    available: history.available
    submenu: history.submenu
    handlesClose: true
    animImage: history.animPreview ? backgroundAnimGamePreview : backgroundAnimDefault
    onOpeningStarted: history.opened()
    onSubmenuChosen: index => {
        const option = history.optionOf(index);
        if (option === "history_games")
            app.app.open();
        else if (option === "history_engines")
            app.enginesChosen();
        else if (option === "history_consoles")
            app.consolesChosen();
    }
    onCloseRequested: {
        if (!history.back())
            app.app.close();
    }

    HistoryScreen {
        id: history
        objectName: "gamesHistoryScreen"
    }

    // The two pictures of the opening and closing: the shown game's picture, or the plain ground. They stand
    // beside the frame, which is hidden while they show.
    Rectangle {
        id: backgroundAnimDefault
        objectName: "gamesHistoryAnimDefault"
        parent: app.parent
        anchors.fill: parent
        z: app.z + 1
        visible: false
        color: Theme.ground
    }
    Rectangle {
        id: backgroundAnimGamePreview
        objectName: "gamesHistoryAnimPreview"
        parent: app.parent
        anchors.fill: parent
        z: app.z + 1
        visible: false
        color: Theme.ground
        Image {
            anchors.fill: parent
            source: history.backgroundPicture !== "" ? "image://preview/" + history.backgroundPicture : ""
            sourceSize.width: 960
            sourceSize.height: 600
            fillMode: Image.PreserveAspectCrop
        }
    }

    KitText {
        objectName: "gamesHistoryEmpty"
        anchors.centerIn: parent
        visible: history.count === 0
        text: Texts.cap("games_history_empty")
        secondary: true
    }

    HistoryFrame {
        id: body
        anchors.fill: parent
        visible: history.count > 0
        readonly property var d: history.page
        prefix: "gamesHistory"
        title: body.d.title || ""
        counter: body.d.counter || ""
        count: history.count
        listOpen: history.view === 3
        listText: Texts.cap("games_history_list")
        backShown: history.analysisOpen || history.view === 1 || history.view === 2
        onPrevious: history.previous()
        onNext: history.next()
        onListClicked: history.view === 3 ? history.back() : history.openList()
        onBackClicked: history.back()

        // The game's page: what it was made of at the left, its picture and results at the right.
        Item {
            id: gamePage
            objectName: "gamesHistoryPage"
            anchors.fill: parent
            visible: history.view === 0 && !history.analysisOpen
            opacity: history.faded ? 0 : 1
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
                anchors.bottom: parent.bottom
                Column {
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    spacing: Theme.unit * 2

                    // Themes and genres, two of each at most.
                    Grid {
                        id: tiles
                        width: parent.width
                        columns: 2
                        columnSpacing: Theme.unit * 2
                        rowSpacing: Theme.unit * 2
                        Repeater {
                            model: (body.d.themes || []).concat(body.d.genres || [])
                            HistoryTile {
                                required property int index
                                required property var modelData
                                objectName: "gamesHistoryTile" + index
                                width: (tiles.width - Theme.unit * 2) / 2
                                entry: modelData
                                tone: index < (body.d.themes || []).length ? Theme.research : Theme.design
                            }
                        }
                    }
                    Row {
                        id: platformRow
                        width: parent.width
                        spacing: Theme.unit * 2
                        Repeater {
                            model: body.d.platforms || []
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
                            text: body.d.sizeText || ""
                            color: body.d.sizeColour || Theme.text
                            font.weight: Font.Bold
                        }
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: Theme.unit / 2
                            Repeater {
                                model: body.d.sizeBars || []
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
                            text: body.d.priceText || ""
                            color: Theme.money
                            font.weight: Font.Bold
                        }
                    }
                    Row {
                        objectName: "gamesHistoryAudience"
                        visible: body.d.audienceShown === true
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
                                    color: index === body.d.audienceMarker ? Theme.accent : Theme.glassHover
                                }
                            }
                        }
                        KitText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: body.d.audienceText || ""
                            font.weight: Font.Bold
                        }
                    }

                    HistoryBar {
                        width: parent.width
                        label: body.d.technologyText || ""
                        value: body.d.technologyBar || 0
                        tint: Theme.technology
                    }
                    HistoryBar {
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
                            model: ["gameplay", "visuals", "narrative", "polish"]
                            HistoryBar {
                                required property int index
                                required property string modelData
                                width: (parent.width - Theme.gap) / 2
                                label: Texts.cap(modelData)
                                value: (body.d.aspectBars || [])[index] || 0
                                tint: Theme.research
                            }
                        }
                    }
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
                        visible: opacity > 0 && history.backgroundPicture !== ""
                        source: history.backgroundPicture !== "" ? "image://preview/" + history.backgroundPicture : ""
                        sourceSize.width: 960
                        sourceSize.height: 600
                        fillMode: Image.PreserveAspectCrop
                        opacity: 0
                    }
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: Theme.gap / 2
                        visible: history.previewIsText || history.previewPicture === ""
                        radius: Theme.radiusInner
                        color: Theme.ground
                        KitText {
                            objectName: "gamesHistoryPreviewText"
                            anchors.fill: parent
                            anchors.margins: Theme.gap
                            text: history.previewText !== "" ? history.previewText : Texts.cap("games_history_no_preview")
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
                    readonly property int backgroundChange: history.backgroundChange
                    onBackgroundChangeChanged: {
                        backgroundFade.stop();
                        imageFade.to = history.backgroundAlpha;
                        imageFade.duration = history.backgroundMilliseconds;
                        tintFade.to = history.overlayTint;
                        tintFade.duration = history.backgroundMilliseconds;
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
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: Theme.gap
                        width: parent.height * 0.38
                        height: width
                        logo: body.d.logo || ""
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
                        text: body.d.title || ""
                        font.pixelSize: Theme.sizeHeading
                        font.weight: Font.Bold
                    }
                    Row {
                        spacing: Theme.gap
                        HistoryStars {
                            anchors.verticalCenter: parent.verticalCenter
                            prefix: "gamesHistory"
                            fills: body.d.stars || []
                        }
                        KitText {
                            objectName: "gamesHistoryRating"
                            anchors.verticalCenter: parent.verticalCenter
                            text: body.d.ratingText || ""
                            font.pixelSize: Theme.sizeHeading
                            font.weight: Font.Bold
                        }
                    }
                    RichLabel {
                        objectName: "gamesHistoryStats"
                        width: parent.width
                        markup: body.d.statsText || ""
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
                visible: !history.awardsOpen
                KitButton {
                    objectName: "gamesHistoryAwardsButton"
                    visible: body.d.awardsShown === true
                    icon: "auto_awesome"
                    tooltip: Texts.cap("games_history_awards_tip")
                    onClicked: history.toggleAwards()
                }
                KitButton {
                    objectName: "gamesHistoryOpenFeatures"
                    icon: "tune"
                    text: Texts.cap("features")
                    onClicked: history.openFeatures()
                }
                KitButton {
                    objectName: "gamesHistoryOpenStatistics"
                    icon: "bar_chart"
                    text: Texts.cap("statistics")
                    enabled: history.hasStatistics
                    onClicked: history.openStatistics()
                }
                KitButton {
                    objectName: "gamesHistoryOpenAnalysis"
                    icon: "query_stats"
                    text: Texts.cap("rating_analysis")
                    onClicked: history.openAnalysis()
                }
                KitButton {
                    objectName: "gamesHistoryAnalyse"
                    visible: body.d.analysisShown === true
                    filled: true
                    icon: "insights"
                    text: Texts.cap("games_history_analyse")
                    tooltip: Texts.cap("games_history_analyse_tip")
                    tooltipEndsAtRight: true
                    onClicked: history.analyse()
                }
            }
            GlassPanel {
                objectName: "gamesHistoryAwards"
                anchors.left: leftPage.right
                anchors.leftMargin: Theme.gap
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: Math.max(Theme.control, awardsText.implicitHeight + Theme.gap)
                visible: history.awardsOpen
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
                    text: body.d.awardsText || ""
                    color: Theme.caution
                }
                MouseArea {
                    id: awardsMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: history.toggleAwards()
                }
            }
        }

        // Features: the engine and the two key features, then a row for everything that went in.
        Item {
            id: featuresView
            objectName: "gamesHistoryFeatures"
            anchors.fill: parent
            anchors.bottomMargin: Theme.control + Theme.gap
            visible: history.view === 1 && !history.analysisOpen
            readonly property var f: history.features
            Row {
                id: featuresHead
                spacing: Theme.gap
                GlassPanel {
                    objectName: "gamesHistoryEngine"
                    visible: featuresView.f.engineShown === true
                    width: 520
                    height: Theme.control + Theme.unit * 2
                    radius: Theme.radiusInner
                    Image {
                        id: engineIcon
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.sizeHeading * 1.4
                        height: width
                        sourceSize.width: width
                        sourceSize.height: height
                        source: "image://sprite/icon.game_engine"
                    }
                    KitText {
                        anchors.left: engineIcon.right
                        anchors.leftMargin: Theme.gap
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: Texts.cap("games_history_engine") + ": " + (featuresView.f.engine || "")
                    }
                }
                Repeater {
                    model: featuresView.f.keyFeatures || []
                    HistoryTile {
                        required property int index
                        required property var modelData
                        objectName: "gamesHistoryKeyFeature" + index
                        width: 420
                        entry: modelData
                        tone: Theme.caution
                    }
                }
            }
            KitText {
                objectName: "gamesHistoryNoFeatures"
                anchors.top: featuresHead.bottom
                anchors.topMargin: Theme.gap
                visible: (featuresView.f.rows || []).length === 0
                text: Texts.cap("games_history_no_features")
                secondary: true
            }
            Flickable {
                anchors.top: featuresHead.bottom
                anchors.topMargin: Theme.gap
                anchors.bottom: parent.bottom
                width: parent.width
                contentHeight: featureGrid.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Grid {
                    id: featureGrid
                    width: parent.width
                    columns: 2
                    columnSpacing: Theme.gap * 2
                    rowSpacing: Theme.unit
                    Repeater {
                        model: featuresView.f.rows || []
                        HistoryFeatureRow {
                            required property int index
                            required property var modelData
                            width: (featureGrid.width - Theme.gap * 2) / 2
                            titleObjectName: "gamesHistoryFeature" + index
                            row: modelData
                        }
                    }
                }
            }
        }

        // Statistics: the weekly revenue as columns, the totals around them.
        Item {
            objectName: "gamesHistoryStatistics"
            anchors.fill: parent
            anchors.bottomMargin: Theme.control + Theme.gap
            visible: history.view === 2 && !history.analysisOpen
            KitText {
                id: revenueLabel
                objectName: "gamesHistoryRevenue"
                text: history.revenueText
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.Bold
                color: Theme.money
            }
            ColumnChart {
                anchors.top: revenueLabel.bottom
                anchors.topMargin: Theme.gap
                anchors.bottom: expensesLabel.top
                anchors.bottomMargin: Theme.gap
                width: Math.min(parent.width, Math.max(1, history.weeks.length) * Theme.unit * 20)
                color: Theme.money
                useTexts: false
                values: history.weeks
            }
            KitText {
                id: expensesLabel
                objectName: "gamesHistoryExpenses"
                anchors.bottom: parent.bottom
                text: history.expensesText
                color: Theme.bad
            }
        }

        // The list of all games, in the order chosen.
        Item {
            objectName: "gamesHistoryList"
            anchors.fill: parent
            visible: history.view === 3
            KitText {
                objectName: "gamesHistoryListTitle"
                text: history.listTitle
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.Bold
            }
            ListButtonSelector {
                id: sortSelector
                objectName: "gamesHistorySort"
                anchors.right: parent.right
                width: 480
                model: history.sortNames
                circular: true
                onSelected: item => history.setSort(item)
            }
            Flickable {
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
                            objectName: "gamesHistoryRow" + index
                            width: listColumn.width
                            row: modelData
                            onClicked: history.openFromList(modelData.id)
                        }
                    }
                }
            }
        }

        ConsoleAnalysisList {
            objectName: "gamesHistoryAnalysis"
            anchors.fill: parent
            anchors.bottomMargin: Theme.control + Theme.gap
            visible: history.analysisOpen
            section: history.analysisSection
            rows: history.analysisRows
            onSectionChosen: section => history.selectAnalysisSection(section)
        }
    }
}
