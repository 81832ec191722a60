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
    RichLabel {
        anchors.top: headingText.bottom
        anchors.topMargin: Theme.gap
        anchors.left: parent.left
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        markup: info.markup
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        lineHeight: 1.2
    }
    KitButton {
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
