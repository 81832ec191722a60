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
        }
    }
}
