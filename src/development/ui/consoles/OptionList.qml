import QtQuick
import Brannoch.Kit
import Brannoch.Development

// A heading and the tiles of one group of the console's options; a click goes to the designer's screen of the
// page it stands on.
Column {
    id: list
    property string title
    property var tiles: []
    property int group: 0
    property string tilePrefix
    property alias titleItem: heading

    width: parent ? parent.width : 800
    spacing: Theme.unit

    KitText {
        id: heading
        text: list.title
        font.pixelSize: Theme.sizeHeading
        font.weight: Font.Bold
    }
    Flow {
        width: list.width
        spacing: Theme.unit * 2
        Repeater {
            model: list.tiles.length
            OptionTile {
                required property int index
                objectName: list.tilePrefix + index
                width: (list.width - 4 * Theme.unit * 2) / 5
                title: list.tiles[index].title
                detail: list.tiles[index].detail
                unlocked: list.tiles[index].unlocked
                selected: list.tiles[index].selected
                onClicked: screen.clickTile(list.group, index)
            }
        }
    }
}
