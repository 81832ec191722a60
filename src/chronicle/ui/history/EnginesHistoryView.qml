import QtQuick
import Brannoch.Kit
import Brannoch.Development
import Brannoch.Chronicle

// The engines history: the studio's own engines one at a time, newest first, with their levels, the graphics they
// draw, the features they support and the games made with them. It is no app: it plays the apps' transitions and
// holds the clock while it is open.
Item {
    id: view
    objectName: "enginesHistory"
    visible: false
    readonly property alias history: history

    EnginesHistoryScreen {
        id: history
        objectName: "enginesHistoryScreen"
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

    // Two entries side by side, the right one missing at the end of an odd list.
    component PairRow: Row {
        id: pair
        property var row: ({})
        property string name
        property color tone: Theme.accent
        property real entryWidth: 560
        spacing: Theme.gap
        Repeater {
            model: pair.row.hasRight ? [pair.row.left, pair.row.right] : [pair.row.left]
            GlassPanel {
                id: entry
                required property int index
                required property var modelData
                objectName: pair.name + (index === 0 ? "Left" : "Right")
                width: pair.entryWidth
                height: Theme.control + Theme.unit
                radius: Theme.radiusInner
                Image {
                    id: entryIcon
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.unit * 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.sizeHeading * 1.3
                    height: width
                    sourceSize.width: width
                    sourceSize.height: height
                    source: (entry.modelData.icon || "") !== "" ? "image://sprite/" + entry.modelData.icon : ""
                }
                KitText {
                    id: entryText
                    anchors.left: entryIcon.right
                    anchors.leftMargin: Theme.unit * 2
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.unit * 2
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: entry.modelData.text || ""
                    color: pair.tone
                }
                // A name cut short shows whole under the pointer.
                HoverHandler {
                    id: entryHover
                }
                TooltipBubble {
                    id: entryWhole
                    objectName: entry.objectName + "Whole"
                    // Clear of the rows that follow.
                    above: true
                    startsAtLeft: true
                }
                Tooltip {
                    panel: entryWhole
                    text: entryText.text
                    enabled: entryText.truncated
                    hovered: entryHover.hovered
                }
            }
        }
    }

    PageFrame {
        id: frame
        objectName: "enginesHistoryFrame"
        anchors.fill: parent
        anchors.leftMargin: Theme.unit * 15
        anchors.rightMargin: Theme.unit * 15
        anchors.topMargin: Theme.unit * 7
        anchors.bottomMargin: Theme.unit * 7
        icon: "memory"
        title: Texts.cap("engines_history")
        onCloseClicked: history.close()

        // The page is built only while it shows: as its opening starts, and let go once it has closed.
        Loader {
            anchors.fill: parent
            active: view.visible
            sourceComponent: HistoryFrame {
                id: body
                anchors.fill: parent
                readonly property var d: history.info
                prefix: "enginesHistory"
                pagerWidth: Math.round(body.width * 0.4)
                title: body.d.title || ""
                counter: body.d.counter || ""
                count: history.count
                listAvailable: false
                onPrevious: history.previous()
                onNext: history.next()

                // The engine at the left, what it was used for at the right, each on its own glass card. The cards'
                // margins keep the pager's tooltips clear of their first lines.
                Item {
                    objectName: "enginesHistoryInfo"
                    anchors.fill: parent
                    opacity: history.faded ? 0 : 1
                    Behavior on opacity {
                        NumberAnimation {
                            duration: Theme.normal
                            easing.type: Easing.InOutQuad
                        }
                    }

                    GlassPanel {
                        id: summaryCard
                        objectName: "enginesHistorySummary"
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.topMargin: Theme.gap
                        // Both cards are as tall as the longer one's content, up to the page's foot; each scrolls,
                        // with a mark, where its content runs past it.
                        height: Math.min(parent.height - Theme.gap,
                            Math.max(summary.implicitHeight, uses.implicitHeight) + Theme.gap * 3)
                        width: Math.round(parent.width * 0.4)
                        Flickable {
                            id: summaryScroll
                            anchors.fill: parent
                            anchors.margins: Theme.gap * 1.5
                            contentHeight: summary.implicitHeight
                            clip: true
                            boundsBehavior: Flickable.StopAtBounds
                            Column {
                                id: summary
                                width: parent.width
                                spacing: Theme.unit * 2
                                KitText {
                                    objectName: "enginesHistoryReleaseDate"
                                    width: parent.width
                                    text: body.d.releaseDate || ""
                                    secondary: true
                                }
                                Repeater {
                                    model: body.d.basics || []
                                    KitText {
                                        required property int index
                                        required property string modelData
                                        objectName: "enginesHistoryBasic" + index
                                        width: parent.width
                                        text: modelData
                                        font.pixelSize: Theme.sizeHeading
                                        font.weight: Font.Bold
                                        color: Theme.technology
                                    }
                                }
                                KitText {
                                    topPadding: Theme.gap
                                    text: Texts.cap("engines_history_graphics")
                                    secondary: true
                                }
                                Repeater {
                                    model: body.d.graphicsRows || []
                                    PairRow {
                                        required property int index
                                        required property var modelData
                                        name: "enginesHistoryGraphics" + index
                                        row: modelData
                                        entryWidth: (summary.width - Theme.gap) / 2
                                    }
                                }
                            }
                        }
                        ScrollMark {
                            objectName: "enginesHistorySummaryScrollMark"
                            view: summaryScroll
                            x: summaryScroll.x + summaryScroll.width + (Theme.gap * 1.5 - width) / 2
                        }
                    }

                    GlassPanel {
                        objectName: "enginesHistoryUses"
                        anchors.left: summaryCard.right
                        anchors.leftMargin: Theme.gap
                        anchors.right: parent.right
                        anchors.top: summaryCard.top
                        height: summaryCard.height
                        Flickable {
                            id: usesScroll
                            anchors.fill: parent
                            anchors.margins: Theme.gap * 1.5
                            contentHeight: uses.implicitHeight
                            clip: true
                            boundsBehavior: Flickable.StopAtBounds
                            Column {
                                id: uses
                                width: parent.width
                                spacing: Theme.unit * 2
                                KitText {
                                    objectName: "enginesHistoryFeaturesTitle"
                                    visible: body.d.featuresShown === true
                                    text: Texts.cap("engines_history_features")
                                    secondary: true
                                }
                                Repeater {
                                    model: body.d.featureRows || []
                                    PairRow {
                                        required property int index
                                        required property var modelData
                                        name: "enginesHistoryFeature" + index
                                        row: modelData
                                        entryWidth: (uses.width - Theme.gap) / 2
                                    }
                                }
                                KitText {
                                    objectName: "enginesHistoryGamesText"
                                    visible: body.d.gamesShown === true
                                    topPadding: body.d.featuresShown === true ? Theme.gap : 0
                                    text: body.d.gamesText || ""
                                    secondary: true
                                }
                                Repeater {
                                    model: body.d.gameRows || []
                                    PairRow {
                                        required property int index
                                        required property var modelData
                                        name: "enginesHistoryGame" + index
                                        row: modelData
                                        tone: Theme.caution
                                        entryWidth: (uses.width - Theme.gap) / 2
                                    }
                                }
                                KitText {
                                    objectName: "enginesHistoryNoGames"
                                    visible: body.d.gamesShown !== true
                                    topPadding: body.d.featuresShown === true ? Theme.gap : 0
                                    width: parent.width
                                    text: Texts.cap("engines_history_no_games")
                                    secondary: true
                                    wrapMode: Text.Wrap
                                }
                            }
                        }
                        ScrollMark {
                            objectName: "enginesHistoryUsesScrollMark"
                            view: usesScroll
                            x: usesScroll.x + usesScroll.width + (Theme.gap * 1.5 - width) / 2
                        }
                    }
                }
            }
        }
    }
}
