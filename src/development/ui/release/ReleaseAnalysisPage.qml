import QtQuick
import Brannoch.Kit
import Brannoch.Development

// What the rating was made of: its inputs, or the points of each factor.
Item {
    id: analysisPage
    required property ReleaseScreen screen
    signal closed()
    objectName: "releaseAnalysis"
    width: parent.width
    height: parent.height
    visible: false

    Row {
        id: analysisTabs
        spacing: Theme.unit * 2
        KitButton {
            objectName: "analysisInputs"
            text: Texts.cap("rating_inputs")
            filled: analysisPage.screen.analysisSection === 0
            onClicked: analysisPage.screen.selectAnalysisSection(0)
        }
        KitButton {
            objectName: "analysisPoints"
            text: Texts.cap("rating_points")
            filled: analysisPage.screen.analysisSection === 1
            onClicked: analysisPage.screen.selectAnalysisSection(1)
        }
    }
    Flickable {
        id: analysisList
        anchors.top: analysisTabs.bottom
        anchors.topMargin: Theme.gap
        anchors.bottom: analysisBack.top
        anchors.bottomMargin: Theme.gap
        width: parent.width
        contentHeight: analysisGrid.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Grid {
            id: analysisGrid
            width: analysisList.width
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.unit
            Repeater {
                model: analysisPage.screen.analysisRows.length
                Item {
                    required property int index
                    width: (analysisGrid.width - Theme.gap) / 2
                    height: Theme.control
                    KitText {
                        objectName: "analysisRow" + parent.index
                        anchors.left: parent.left
                        anchors.right: rowBar.visible ? rowBar.left : parent.right
                        anchors.rightMargin: Theme.unit * 2
                        anchors.verticalCenter: parent.verticalCenter
                        text: analysisPage.screen.analysisRows[parent.index].text
                        font.pixelSize: Theme.sizeSmall
                    }
                    CustomProgressBar {
                        id: rowBar
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width * 0.3
                        visible: analysisPage.screen.analysisRows[parent.index].hasBar
                        Component.onCompleted: rowBar.setValue(analysisPage.screen.analysisRows[parent.index].bar)
                    }
                }
            }
        }
    }
    KitButton {
        id: analysisBack
        objectName: "analysisBack"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        icon: "arrow_back"
        text: Texts.cap("reviews")
        onClicked: if (analysisPage.screen.closeAnalysis()) {
                       analysisPage.closed();
                   }
    }
}
