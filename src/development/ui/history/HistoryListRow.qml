import QtQuick
import Brannoch.Kit

// A row of a history's list: the title, the release date, the rating and the profit with the money pictogram. A
// click shows the entry in its history.
GlassPanel {
    id: listRow
    // The row as the screen describes it: id, title, date, rating, profit (markup) and whether it is a loss.
    property var row: ({})
    signal clicked

    height: Theme.control + Theme.unit * 2
    tint: rowMouse.pressed ? Theme.glassPressed : rowMouse.containsMouse ? Theme.glassHover : Theme.glass

    KitText {
        anchors.left: parent.left
        anchors.leftMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.4
        textFormat: Text.PlainText
        elide: Text.ElideRight
        text: listRow.row.title || ""
        font.weight: Font.Bold
    }
    KitText {
        x: parent.width * 0.45
        anchors.verticalCenter: parent.verticalCenter
        text: listRow.row.date || ""
        secondary: true
    }
    Row {
        x: parent.width * 0.62
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.unit
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "star"
            font.pixelSize: Theme.sizeBody
            color: Theme.caution
        }
        KitText {
            anchors.verticalCenter: parent.verticalCenter
            text: listRow.row.rating || ""
        }
    }
    RichLabel {
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        markup: listRow.row.profit || ""
        color: listRow.row.loss ? Theme.bad : Theme.money
    }
    MouseArea {
        id: rowMouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: listRow.clicked()
    }
}
