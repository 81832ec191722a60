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
        spacing: Theme.gap
        Repeater {
            model: pair.row.hasRight ? [pair.row.left, pair.row.right] : [pair.row.left]
            GlassPanel {
                id: entry
                required property int index
                required property var modelData
                objectName: pair.name + (index === 0 ? "Left" : "Right")
                width: 560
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

        HistoryFrame {
            id: body
            anchors.fill: parent
            readonly property var d: history.info
            prefix: "enginesHistory"
            title: body.d.title || ""
            counter: body.d.counter || ""
            count: history.count
            listAvailable: false
            onPrevious: history.previous()
            onNext: history.next()

            Flickable {
                objectName: "enginesHistoryInfo"
                anchors.fill: parent
                contentHeight: info.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                opacity: history.faded ? 0 : 1
                Behavior on opacity {
                    NumberAnimation {
                        duration: Theme.normal
                        easing.type: Easing.InOutQuad
                    }
                }
                Column {
                    id: info
                    width: parent.width
                    spacing: Theme.unit * 2
                    KitText {
                        objectName: "enginesHistoryReleaseDate"
                        text: body.d.releaseDate || ""
                        secondary: true
                    }
                    Row {
                        spacing: Theme.gap * 2
                        Repeater {
                            model: body.d.basics || []
                            KitText {
                                required property int index
                                required property string modelData
                                objectName: "enginesHistoryBasic" + index
                                text: modelData
                                font.pixelSize: Theme.sizeHeading
                                font.weight: Font.Bold
                                color: Theme.technology
                            }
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
                        }
                    }
                    KitText {
                        objectName: "enginesHistoryFeaturesTitle"
                        visible: body.d.featuresShown === true
                        topPadding: Theme.gap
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
                        }
                    }
                    KitText {
                        objectName: "enginesHistoryGamesText"
                        visible: body.d.gamesShown === true
                        topPadding: Theme.gap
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
                        }
                    }
                }
            }
        }
    }
}
