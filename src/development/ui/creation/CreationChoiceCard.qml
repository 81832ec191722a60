import QtQuick
import Brannoch.Kit

// A card to choose on the second page (an engine, a graphics technology): marked when chosen, a second tap takes
// the choice back.
Rectangle {
    id: card
    property string title
    property string subtitle
    property string preview
    property bool chosen: false
    /// The engine designer marks what the studio has never built into an engine.
    property bool isNew: false
    signal clicked

    radius: Theme.radiusInner
    color: mouse.pressed ? Theme.glassPressed : card.chosen || mouse.containsMouse ? Theme.glassHover : Theme.glassInner
    border.width: card.chosen ? 2 : 1
    border.color: card.chosen ? Theme.accent : Theme.edgeBottom

    KitText {
        id: previewText
        // A narrow card (a large interface scale) leaves its glyph out and gives the title its room.
        visible: card.preview !== "" && card.width >= Theme.unit * 50
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.control * 1.5
        text: card.preview
        color: Theme.technology
        font.pixelSize: Theme.sizeHeading
        font.weight: Font.Black
    }
    Column {
        anchors.left: previewText.visible ? previewText.right : parent.left
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.unit / 2
        // The title stops short of the mark at the top right.
        KitText {
            width: parent.width - (card.isNew ? Math.max(0, marker.width + Theme.unit * 2 - Theme.gap) : 0)
            text: card.title
            font.weight: Font.Bold
        }
        KitText {
            width: parent.width
            visible: card.subtitle !== ""
            text: card.subtitle
            secondary: true
            font.pixelSize: Theme.sizeSmall
        }
    }
    CreationMarker {
        id: marker
        visible: card.isNew
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.unit
        icon: "auto_awesome"
        label: Texts.cap("engine_new_mark")
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            Feedback.click();
            card.clicked();
        }
    }
}
