import QtQuick
import Brannoch.Kit
import Brannoch.Development

// What the rating of a release was made of, a game's or a console's: its inputs, or the points of each factor.
Item {
    id: analysisPage
    /// The ceremony's screen, a game's or a console's: both list the analysis and choose its section.
    required property CeremonyScreen screen
    /// What the list's parts and the way back are called, so that a console's read apart from a game's.
    property string listNames: "analysis"
    property string backName: "analysisBack"
    signal closed()
    objectName: "releaseAnalysis"
    width: parent.width
    height: parent.height
    visible: false

    // The tabs, the list and the way back stay together in the middle of a wide or tall canvas (a small interface
    // scale), no taller than a full-HD canvas, so that the tabs keep their place whichever is chosen.
    Item {
        id: group
        anchors.centerIn: parent
        width: Math.min(analysisPage.width, list.implicitWidth)
        height: Math.min(analysisPage.height, Theme.unit * 135)

        RatingAnalysisList {
            id: list
            anchors.fill: parent
            anchors.bottomMargin: Theme.control + Theme.gap
            names: analysisPage.listNames
            section: analysisPage.screen.analysisSection
            rows: analysisPage.screen.analysisRows
            onSectionChosen: section => analysisPage.screen.selectAnalysisSection(section)
        }
        KitButton {
            objectName: analysisPage.backName
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            icon: "arrow_back"
            text: Texts.cap("reviews")
            onClicked: if (analysisPage.screen.closeAnalysis()) {
                           analysisPage.closed();
                       }
        }
    }
}
