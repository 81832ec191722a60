import QtQuick
import Brannoch.Kit

// One offer of the finances app: its name and terms, with the button that takes it or says it cannot be taken.
// A contract also shows the technology and design points it asks for.
Rectangle {
    id: card
    property string title
    property string text
    property string buttonText
    property bool available
    property int technology: -1
    property int design: -1
    signal taken

    height: Math.max(terms.implicitHeight, Theme.control) + 2 * Theme.unit * 2
    radius: Theme.radiusInner
    color: Theme.glassInner

    Column {
        id: terms
        x: Theme.unit * 3
        anchors.verticalCenter: parent.verticalCenter
        width: card.width - take.width - Theme.unit * 8
        spacing: Theme.unit / 2

        KitText {
            text: card.title
            font.weight: Font.DemiBold
            width: parent.width
            elide: Text.ElideRight
        }
        Row {
            visible: card.technology >= 0
            spacing: Theme.unit * 2
            KitText {
                text: card.technology
                color: Theme.technology
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.DemiBold
            }
            KitText {
                text: "&"
                color: Theme.textSecondary
                font.pixelSize: Theme.sizeSmall
            }
            KitText {
                text: card.design
                color: Theme.design
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.DemiBold
            }
        }
        KitText {
            text: card.text
            color: Theme.textSecondary
            font.pixelSize: Theme.sizeSmall
            width: parent.width
            wrapMode: Text.WordWrap
        }
    }
    KitButton {
        id: take
        objectName: card.objectName + "Button"
        anchors.right: parent.right
        anchors.rightMargin: Theme.unit * 2
        anchors.verticalCenter: parent.verticalCenter
        text: card.buttonText
        filled: card.available
        enabled: card.available
        onClicked: card.taken()
    }
}
