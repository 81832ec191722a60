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
        // Its two columns stay near each other on a wide canvas (a small interface scale).
        width: Math.min(parent.width, Theme.unit * 210)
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
                    id: row
                    required property int index
                    readonly property var entry: analysisPage.screen.analysisRows[index] || ({})
                    width: (analysisGrid.width - Theme.gap) / 2
                    height: Theme.control
                    // The other tab may have as many rows: its bars then take their own values.
                    onEntryChanged: rowBar.setValue(entry.bar || 0)
                    KitText {
                        objectName: "analysisRow" + row.index
                        anchors.left: parent.left
                        anchors.right: rowBar.visible ? rowBar.left : parent.right
                        anchors.rightMargin: Theme.unit * 2
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        text: row.entry.text || ""
                        font.pixelSize: Theme.sizeSmall
                    }
                    CustomProgressBar {
                        id: rowBar
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width * 0.3
                        visible: row.entry.hasBar || false
                        Component.onCompleted: rowBar.setValue(row.entry.bar || 0)
                    }
                }
            }
        }
    }
    ScrollMark {
        objectName: "analysisScrollMark"
        view: analysisList
        x: analysisList.x + analysisList.width + Theme.unit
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
