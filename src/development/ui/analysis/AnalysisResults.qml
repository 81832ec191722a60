import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The results of a game analysis: what the studio learnt of how the game's parts go together, one card a pairing.
// It comes in shortly after the analysis ends; the close button, or new work for the staff, sends it away.
Item {
    id: results
    objectName: "analysisResults"

    AnalysisResultsScreen {
        id: screen
        onShowRequested: panel.show()
        onCloseRequested: {
            if (panel.shown)
                panel.close();
        }
    }

    StagePanel {
        id: panel
        anchors.fill: parent
        icon: "analytics"
        title: screen.title
        closable: true
        cards: [first, second, third]
        onOpened: screen.shown()
        onCloseClicked: screen.close()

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
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.gap * 2

                AnalysisResultCard {
                    id: first
                    objectName: "analysisResult0"
                    row: screen.rows.length > 0 ? screen.rows[0] : ({})
                }
                AnalysisResultCard {
                    id: second
                    objectName: "analysisResult1"
                    row: screen.rows.length > 1 ? screen.rows[1] : ({})
                }
                AnalysisResultCard {
                    id: third
                    objectName: "analysisResult2"
                    row: screen.rows.length > 2 ? screen.rows[2] : ({})
                }
            }
        }
    }
}
