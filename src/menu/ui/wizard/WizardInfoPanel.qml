import QtQuick
import Brannoch.Kit

// An explanation of the studio page in the place of its settings, with a button back to them.
GlassPanel {
    id: info
    property string heading
    property string markup
    signal closed

    KitText {
        id: headingText
        x: Theme.gap
        y: Theme.gap
        text: info.heading
        font.pixelSize: Theme.sizeHeading
        font.weight: Font.Bold
    }
    // The explanation stays clear of the button below it, and scrolls where a large interface scale leaves it short.
    Flickable {
        objectName: info.objectName + "Text"
        anchors.top: headingText.bottom
        anchors.topMargin: Theme.unit * 2
        anchors.left: parent.left
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.bottom: back.top
        anchors.bottomMargin: Theme.unit * 2
        contentWidth: width
        contentHeight: explanation.implicitHeight
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        RichLabel {
            id: explanation
            width: parent.width
            markup: info.markup
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            lineHeight: 1.2
        }
    }
    KitButton {
        id: back
        objectName: info.objectName + "Close"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        width: 240
        icon: "arrow_back"
        text: Texts.cap("wizard_back")
        onClicked: info.closed()
    }
}
