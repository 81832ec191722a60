import QtQuick
import Brannoch.Kit

// A heading and the tiles of one group of finishing options.
Column {
    id: group
    property string title
    property var tiles: []
    property string tilePrefix
    signal tileClicked(int index)
    readonly property int columns: group.width < Theme.unit * 140 ? 3 : 4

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
                // Three to a row where four would cut their titles (a large interface scale).
                width: (group.width - (group.columns - 1) * Theme.unit * 2) / group.columns
                title: group.tiles[index].title
                detail: group.tiles[index].detail
                unlocked: group.tiles[index].unlocked
                selected: group.tiles[index].selected
                onClicked: group.tileClicked(index)
            }
        }
    }
}
