import QtQuick
import Brannoch.Kit
import Brannoch.Market

// The sales column: one card for each game and console on sale, each standing in its slot of the day's order and
// gliding there when the order changes.
Item {
    id: column
    objectName: "saleCardsColumn"

    width: parent ? parent.width : 420
    height: cardsScreen.columnHeight
    /// The part of the column in sight, in its own frame: where the HUD has scrolled it to, and how much it shows.
    property real sightTop: 0
    property real sightHeight: height

    SaleCardsScreen {
        id: cardsScreen
        spacing: Theme.gap
    }

    Repeater {
        id: cards
        model: cardsScreen.keys
        SaleCard {
            required property string modelData
            key: modelData
            screen: cardsScreen
            width: column.width
            inSight: y + height > column.sightTop && y < column.sightTop + column.sightHeight
        }
    }
}
