import QtQuick
import Brannoch.Kit

// One figure of the designer's summary: its icon, caption and value, and a thin bar of how much of the limit it
// takes.
Item {
    id: figure
    property string icon
    property color tint
    property string caption
    property string value
    property real fill: 0
    property bool withBar: true
    property alias valueItem: valueLabel

    width: Theme.unit * 52
    height: Theme.control

    Icon {
        id: glyph
        anchors.verticalCenter: parent.verticalCenter
        name: figure.icon
        color: figure.tint
        font.pixelSize: Theme.sizeHeading
    }
    Column {
        anchors.left: glyph.right
        anchors.leftMargin: Theme.unit * 1.5
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.unit / 2
        Row {
            spacing: Theme.unit
            KitText {
                text: figure.caption
                secondary: true
                font.pixelSize: Theme.sizeSmall
            }
            KitText {
                id: valueLabel
                objectName: figure.objectName + "Text"
                text: figure.value
                textFormat: Text.PlainText
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.DemiBold
            }
        }
        CustomProgressBar {
            id: bar
            visible: figure.withBar
            width: parent.width
            height: Theme.unit
            graphic: figure.tint
        }
    }
    onFillChanged: bar.valueTransition(figure.fill, 0.25)
}
