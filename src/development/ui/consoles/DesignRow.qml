import QtQuick
import Brannoch.Kit
import Brannoch.Development

// One list of the designer's looks (the bodies or the gamepads) with its two colour pickers; the second picker
// shows only for a design with a second coloured layer.
Column {
    id: row
    property string title
    property var designs: []
    property int selected: -1
    property string tilePrefix
    property string pickerPrefix
    property color firstColour
    property color secondColour
    property bool secondShown: false
    signal chosen(int id)
    signal firstPicked(color c)
    signal secondPicked(color c)

    width: parent ? parent.width : 800
    spacing: Theme.unit * 2

    KitText {
        text: row.title
        font.pixelSize: Theme.sizeHeading
        font.weight: Font.Bold
    }
    Flow {
        width: row.width
        spacing: Theme.unit * 2
        Repeater {
            model: row.designs.length
            ConsoleDesignTile {
                required property int index
                objectName: row.tilePrefix + index
                layers: row.designs[index].layers
                selected: index === row.selected
                onChosen: row.chosen(index)
            }
        }
    }
    Row {
        spacing: Theme.gap
        height: Theme.control + 2 * Theme.unit
        Row {
            spacing: Theme.unit * 2
            ColourButton {
                objectName: row.pickerPrefix + "Main"
                color: row.firstColour
                onColorChangedEvent: c => row.firstPicked(c)
            }
            KitText {
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.cap("console_main_colour")
                secondary: true
            }
        }
        Row {
            visible: row.secondShown
            spacing: Theme.unit * 2
            ColourButton {
                objectName: row.pickerPrefix + "Additional"
                color: row.secondColour
                onColorChangedEvent: c => row.secondPicked(c)
            }
            KitText {
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.cap("console_additional_colour")
                secondary: true
            }
        }
    }
}
