import QtQuick
import Brannoch.Kit

// A heading and the tiles of one group of finishing options.
Column {
    id: group
    property string title
    property var tiles: []
    property string tilePrefix
    signal tileClicked(int index)

    spacing: Theme.unit

    KitText {
        text: group.title
        font.pixelSize: Theme.sizeHeading
        font.weight: Font.Bold
    }
    Flow {
        width: group.width
        spacing: Theme.unit * 2
        Repeater {
            model: group.tiles.length
            OptionTile {
                required property int index
                objectName: group.tilePrefix + index
                width: (group.width - 3 * Theme.unit * 2) / 4
                title: group.tiles[index].title
                detail: group.tiles[index].detail
                unlocked: group.tiles[index].unlocked
                selected: group.tiles[index].selected
                onClicked: group.tileClicked(index)
            }
        }
    }
}
