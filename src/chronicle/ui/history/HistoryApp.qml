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
    readonly property alias history: gamesHistory
    signal enginesChosen
    signal consolesChosen

    available: gamesHistory.available
    submenu: gamesHistory.submenu
    handlesClose: true
    animImage: gamesHistory.animPreview ? backgroundAnimGamePreview : backgroundAnimDefault
    onOpeningStarted: gamesHistory.opened()
    onSubmenuChosen: index => {
        const option = gamesHistory.optionOf(index);
        if (option === "history_games")
            app.app.open();
        else if (option === "history_engines")
            app.enginesChosen();
        else if (option === "history_consoles")
            app.consolesChosen();
    }
    onCloseRequested: {
        if (!gamesHistory.back())
            app.app.close();
    }

    HistoryScreen {
        id: gamesHistory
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
            source: gamesHistory.backgroundPicture !== "" ? "image://preview/" + gamesHistory.backgroundPicture : ""
            sourceSize.width: 960
            sourceSize.height: 600
            fillMode: Image.PreserveAspectCrop
        }
    }

    openedPages: Item {
        KitText {
            objectName: "gamesHistoryEmpty"
            anchors.centerIn: parent
            visible: gamesHistory.count === 0
            text: Texts.cap("games_history_empty")
            secondary: true
        }

        HistoryFrame {
            id: body
            anchors.fill: parent
            visible: gamesHistory.count > 0
            readonly property var d: gamesHistory.page
            prefix: "gamesHistory"
            pagerWidth: Math.round(body.width * 0.4)
            title: body.d.title || ""
            counter: body.d.counter || ""
            count: gamesHistory.count
            listOpen: gamesHistory.view === 3
            listText: Texts.cap("games_history_list")
            backShown: gamesHistory.analysisOpen || gamesHistory.view === 1 || gamesHistory.view === 2
            onPrevious: gamesHistory.previous()
            onNext: gamesHistory.next()
            onListClicked: gamesHistory.view === 3 ? gamesHistory.back() : gamesHistory.openList()
            onBackClicked: gamesHistory.back()

            HistoryGamePage {
                history: gamesHistory
            }

            // The features, the list and the analysis are built the first time they show, and stay until the app
            // closes.
            ShownOnceLoader {
                shown: gamesHistory.view === 1 && !gamesHistory.analysisOpen
                sourceComponent: HistoryFeaturesView {
                    history: gamesHistory
                }
            }

            HistoryStatistics {
                objectName: "gamesHistoryStatistics"
                anchors.fill: parent
                anchors.bottomMargin: Theme.control + Theme.gap
                visible: gamesHistory.view === 2 && !gamesHistory.analysisOpen
                prefix: "gamesHistory"
                figures: gamesHistory.statistics
            }

            // The list of all games, in the order chosen.
            ShownOnceLoader {
                shown: gamesHistory.view === 3
                sourceComponent: Item {
                    objectName: "gamesHistoryList"
                    anchors.fill: parent
                    visible: gamesHistory.view === 3
                    KitText {
                        objectName: "gamesHistoryListTitle"
                        text: gamesHistory.listTitle
                        font.pixelSize: Theme.sizeHeading
                        font.weight: Font.Bold
                    }
                    ListButtonSelector {
                        id: sortSelector
                        objectName: "gamesHistorySort"
                        anchors.right: parent.right
                        width: 480
                        model: gamesHistory.sortNames
                        circular: true
                        onSelected: item => gamesHistory.setSort(item)
                        // The order chosen before the app last closed.
                        Component.onCompleted: selectItem(gamesHistory.sort)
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
                                // Built only while the list shows.
                                model: gamesHistory.view === 3 ? gamesHistory.listRows : []
                                HistoryListRow {
                                    required property int index
                                    required property var modelData
                                    objectName: "gamesHistoryRow" + index
                                    width: listColumn.width
                                    row: modelData
                                    onClicked: gamesHistory.openFromList(modelData.id)
                                }
                            }
                        }
                    }
                    ScrollMark {
                        objectName: "gamesHistoryListScrollMark"
                        view: listScroll
                        x: listScroll.x + listScroll.width + Theme.unit
                    }
                }
            }

            ShownOnceLoader {
                shown: gamesHistory.analysisOpen
                sourceComponent: RatingAnalysisList {
                    objectName: "gamesHistoryAnalysis"
                    anchors.fill: parent
                    anchors.bottomMargin: Theme.control + Theme.gap
                    visible: gamesHistory.analysisOpen
                    section: gamesHistory.analysisSection
                    rows: gamesHistory.analysisOpen ? gamesHistory.analysisRows : []
                    onSectionChosen: section => gamesHistory.selectAnalysisSection(section)
                }
            }
        }
    }
}
