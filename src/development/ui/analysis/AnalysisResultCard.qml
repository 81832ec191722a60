import QtQuick
import Brannoch.Kit
import Brannoch.Development

// One pairing that an analysis revealed: its circle, the two halves and what the circle tells. A long pairing or
// verdict takes a second line on a narrow card.
GlassPanel {
    id: card
    // A row of the results screen: label, value, importance.
    property var row: ({})
    readonly property bool importance: row.importance === true

    width: Theme.unit * 60
    height: Theme.unit * 50
    visible: row.label !== undefined

    CompatibilityCircle {
        id: circle
        objectName: card.objectName + "Circle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.unit * 7
        diameter: Theme.unit * 20
        labelPixelSize: Theme.sizeTitle
        mode: card.importance ? CompatibilityCircle.Text : CompatibilityCircle.Icon
        value: card.importance ? 60 : (card.row.value === undefined ? 60 : card.row.value)
        importance: card.importance ? card.row.value : -1
    }
    KitText {
        id: label
        objectName: card.objectName + "Label"
        anchors.top: circle.bottom
        anchors.topMargin: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - Theme.unit * 6
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        font.pixelSize: Theme.sizeHeading
        font.weight: Font.DemiBold
        text: card.row.label === undefined ? "" : card.row.label
    }
    RichLabel {
        objectName: card.objectName + "Verdict"
        anchors.top: label.bottom
        anchors.topMargin: Theme.unit
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - Theme.unit * 6
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        color: Theme.textSecondary
        key: card.importance ? "analysis_importance" : "analysis_compatibility"
        args: card.importance ? [] : [circle.percent]
    }
}
