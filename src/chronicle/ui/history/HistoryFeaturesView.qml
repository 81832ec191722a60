import QtQuick
import Brannoch.Kit
import Brannoch.Development
import Brannoch.Chronicle

// A released game's features in the history app: the engine and the two key features, then a row for everything
// that went in.
Item {
    id: featuresView
    objectName: "gamesHistoryFeatures"
    required property HistoryScreen history
    anchors.fill: parent
    anchors.bottomMargin: Theme.control + Theme.gap
    visible: featuresView.history.view === 1 && !featuresView.history.analysisOpen
    // Its rows are built only while it shows.
    readonly property var f: featuresView.visible ? featuresView.history.features : ({})
    Row {
        id: featuresHead
        spacing: Theme.gap
        // The engine and the key features keep their proportions, narrowed together where the page is short of room.
        readonly property int keyFeatureCount: (featuresView.f.keyFeatures || []).length
        readonly property int panelCount: keyFeatureCount + (featuresView.f.engineShown === true ? 1 : 0)
        readonly property real natural: (featuresView.f.engineShown === true ? 520 : 0) + keyFeatureCount * 420
        readonly property real narrowing: natural > 0 ? Math.min(1, (featuresView.width - Math.max(0, panelCount - 1) * spacing) / natural) : 1
        GlassPanel {
            objectName: "gamesHistoryEngine"
            visible: featuresView.f.engineShown === true
            width: 520 * featuresHead.narrowing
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
                id: engineName
                anchors.left: engineIcon.right
                anchors.leftMargin: Theme.gap
                anchors.right: parent.right
                anchors.rightMargin: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: Texts.cap("games_history_engine") + ": " + (featuresView.f.engine || "")
            }
            HoverHandler {
                id: engineHover
            }
            TooltipBubble {
                id: engineWhole
                objectName: "gamesHistoryEngineWhole"
                startsAtLeft: true
            }
            Tooltip {
                panel: engineWhole
                text: engineName.text
                enabled: engineName.truncated
                hovered: engineHover.hovered
            }
        }
        Repeater {
            model: featuresView.f.keyFeatures || []
            HistoryTile {
                required property int index
                required property var modelData
                objectName: "gamesHistoryKeyFeature" + index
                width: 420 * featuresHead.narrowing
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
        id: featuresScroll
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
    ScrollMark {
        objectName: "gamesHistoryFeaturesScrollMark"
        view: featuresScroll
        x: featuresScroll.x + featuresScroll.width + Theme.unit
    }
}
