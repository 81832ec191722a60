import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The results of a game analysis: what the studio learnt of how the game's parts go together, one card a pairing.
// It comes in shortly after the analysis ends; the close button, or new work for the staff, sends it away.
StagePanel {
    id: results
    objectName: "analysisResults"
    icon: "analytics"
    title: results.screen.title
    closable: true
    cards: [first, second, third]
    onOpened: results.screen.shown()
    onCloseClicked: results.screen.close()

    required property AnalysisResultsScreen screen

    Connections {
        target: results.screen
        function onCloseRequested() {
            if (results.shown)
                results.close();
        }
    }

    Item {
        anchors.fill: parent

        KitText {
            id: intro
            objectName: "analysisResultsIntro"
            x: 0
            y: Theme.unit * 3
            width: parent.width
            secondary: true
            text: Texts.cap("analysis_results")
        }
        Row {
            id: cardRow
            // Three cards side by side, narrower where a small window or a large scale leaves less room.
            readonly property real cardWidth: Math.min(Theme.unit * 60, (parent.width - 2 * spacing) / 3)
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gap * 2

            AnalysisResultCard {
                id: first
                width: cardRow.cardWidth
                objectName: "analysisResult0"
                row: results.screen.rows.length > 0 ? results.screen.rows[0] : ({})
            }
            AnalysisResultCard {
                id: second
                width: cardRow.cardWidth
                objectName: "analysisResult1"
                row: results.screen.rows.length > 1 ? results.screen.rows[1] : ({})
            }
            AnalysisResultCard {
                id: third
                width: cardRow.cardWidth
                objectName: "analysisResult2"
                row: results.screen.rows.length > 2 ? results.screen.rows[2] : ({})
            }
        }
    }
}
