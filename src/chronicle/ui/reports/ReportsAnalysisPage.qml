import QtQuick
import Brannoch.Kit
import Brannoch.Development
import Brannoch.Chronicle

// A game's analysis in the reports app: its three pairs and how well each fits, or how much the aspect matters
// to the genre.
GlassPanel {
    id: analysisPage
    objectName: "reportsAnalysis"
    anchors.centerIn: parent
    width: Math.min(parent.width, 1200)
    height: pairs.height + Theme.unit * 10
    visible: false
    required property ReportsAppScreen screen
    elevation: 1

    Column {
        id: pairs
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.unit * 5
        spacing: Theme.gap
        Repeater {
            model: analysisPage.screen.analysisRows
            delegate: Rectangle {
                id: pair
                required property var modelData
                objectName: "reportsPair"
                width: pairs.width
                height: Theme.control * 2
                radius: Theme.radiusInner
                color: Theme.glassInner

                Image {
                    id: firstIcon
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.unit * 3
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.control
                    height: width
                    sourceSize.width: width
                    sourceSize.height: height
                    fillMode: Image.PreserveAspectFit
                    source: pair.modelData.icon1.length > 0 ? "image://sprite/" + pair.modelData.icon1 : ""
                }
                KitText {
                    anchors.left: firstIcon.right
                    anchors.leftMargin: Theme.unit * 2
                    anchors.right: circle.left
                    anchors.rightMargin: Theme.unit * 2
                    anchors.verticalCenter: parent.verticalCenter
                    text: pair.modelData.title1
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                CompatibilityCircle {
                    id: circle
                    objectName: "reportsPairCircle"
                    anchors.centerIn: parent
                    diameter: Theme.control * 1.5
                    value: pair.modelData.importance ? 60 : pair.modelData.value
                    importance: pair.modelData.importance ? pair.modelData.value : -1
                    mode: CompatibilityCircle.IconAndText
                }
                KitText {
                    anchors.right: secondIcon.left
                    anchors.rightMargin: Theme.unit * 2
                    anchors.left: circle.right
                    anchors.leftMargin: Theme.unit * 2
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    text: pair.modelData.title2
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                Image {
                    id: secondIcon
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.unit * 3
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.control
                    height: width
                    sourceSize.width: width
                    sourceSize.height: height
                    fillMode: Image.PreserveAspectFit
                    source: pair.modelData.icon2.length > 0 ? "image://sprite/" + pair.modelData.icon2 : ""
                }
            }
        }
    }
}
