import QtQuick
import Brannoch.Kit
import Brannoch.Market

// The sales column: one card for each game and console on sale, each standing in its slot of the day's order and
// gliding there when the order changes.
Item {
    id: column
    objectName: "saleCardsColumn"

    // Where the card of `key` stands: under every card before it in the day's order.
    function topOf(key) {
        cardsScreen.revision;
        const slot = cardsScreen.card(key).slot;
        let top = 0;
        for (let i = 0; i < cards.count; ++i) {
            const item = cards.itemAt(i);
            if (item && item.key !== key && item.card.leaving !== true && item.card.slot < slot)
                top += item.height + Theme.gap;
        }
        return top;
    }
    function columnHeight() {
        let height = 0;
        for (let i = 0; i < cards.count; ++i) {
            const item = cards.itemAt(i);
            if (item && item.card.leaving !== true)
                height += item.height + Theme.gap;
        }
        return Math.max(0, height - Theme.gap);
    }

    width: parent ? parent.width : 420
    height: {
        cardsScreen.revision;
        cards.count;
        return columnHeight();
    }

    SaleCardsScreen {
        id: cardsScreen
    }

    Repeater {
        id: cards
        model: cardsScreen.keys
        SaleCard {
            required property string modelData
            key: modelData
            screen: cardsScreen
            width: column.width
            columnTop: column.topOf(modelData)
        }
    }
}
