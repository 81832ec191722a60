import QtQuick
import Brannoch.Kit
import Brannoch.Market
import Brannoch.Chronicle

// A quarter's collection from the bought rivals in the reports app, company by company, with the total.
GlassPanel {
    id: collectionPage
    objectName: "reportsCollection"
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.top: parent.top
    width: Math.min(parent.width, 1100)
    height: Math.min(parent.height, entries.height + Theme.unit * 10)
    required property ReportsAppScreen screen
    visible: false
    elevation: 1

    Flickable {
        anchors.fill: parent
        anchors.margins: Theme.unit * 5
        contentHeight: entries.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: entries
            width: parent.width
            spacing: Theme.unit
            Repeater {
                model: collectionPage.screen.collectionRows
                delegate: CompanyRevenueRow {
                    required property var modelData
                    width: entries.width
                    logo: modelData.logo
                    title: modelData.title
                    revenue: modelData.revenue
                }
            }
            Rectangle {
                objectName: "reportsCollectionTotal"
                width: entries.width
                height: Theme.control + Theme.unit * 2
                radius: Theme.radiusInner
                color: Theme.glass
                RichLabel {
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.unit * 3
                    anchors.verticalCenter: parent.verticalCenter
                    markup: collectionPage.screen.collectionTotal
                    font.weight: Font.Bold
                }
            }
        }
    }
}
