#pragma once

#include "market/sales/cards/SalePanel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

/// The sales column of the main screen: one card for each game and console on sale, in the day's order by revenue.
/// Cards pop up when a product goes on sale, count their revenue up every day, glide into their new places, and
/// shrink away with a notification when the sales end.
class SaleCardsScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The cards' keys, in the order they were made; a card's place in the column is its "slot".
    Q_PROPERTY(QStringList keys READ keys NOTIFY keysChanged)
    Q_PROPERTY(int count READ count NOTIFY keysChanged)
    /// The gap between two cards of the column.
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY layoutChanged)
    /// The height of the column: the cards that stay, one under the other.
    Q_PROPERTY(qreal columnHeight READ columnHeight NOTIFY layoutChanged)
    /// Counts the changes of the cards' places, for the bindings that read `topOf`.
    Q_PROPERTY(int layoutRevision READ layoutRevision NOTIFY layoutChanged)

public:
    explicit SaleCardsScreen(QObject* parent = nullptr);
    ~SaleCardsScreen() override;

    QStringList keys() const;
    int count() const;
    qreal spacing() const { return _spacing; }
    void setSpacing(qreal spacing);
    qreal columnHeight() const;
    int layoutRevision() const { return _layoutRevision; }

    /// A card's texts and figures: "title", "popularity", "isConsole", "stock", "marketShare",
    /// "analysisShown", "patchShown", "slot", "leaving", "chart" (the weeks as reals, oldest first).
    Q_INVOKABLE QVariantMap card(const QString& key) const;
    /// The card's weekly revenues as reals, oldest first (a day's refresh reads them without the rest of `card`).
    Q_INVOKABLE QVariantList chartOf(const QString& key) const;
    /// The card's place in the day's order, top first; -1 for no such card.
    Q_INVOKABLE int slotOf(const QString& key) const;
    /// The label that shows the card's revenue while it counts up to the day's: the screen writes its text, so that
    /// the count of every frame runs no script.
    Q_INVOKABLE void showRevenueOn(const QString& key, QObject* label);
    /// The card that shows the key: a change of its buttons calls its `buttonsChanged()`, and a day's revenue its
    /// `chartMoved(shift, seconds, popularity, stock, marketShare)`, so that no other card runs script for it.
    Q_INVOKABLE void attachCard(const QString& key, QObject* card);
    /// The card has taken its height (it grows with a console's rows).
    Q_INVOKABLE void setCardHeight(const QString& key, qreal height);
    /// Where the card stands in the column: under every card that stays and comes before it in the day's order.
    Q_INVOKABLE qreal topOf(const QString& key) const;
    /// The card's appearing animation was started: later rebuilds show it at once.
    Q_INVOKABLE void appeared(const QString& key);
    Q_INVOKABLE bool analyse(const QString& key);
    Q_INVOKABLE bool patch(const QString& key);

Q_SIGNALS:
    void keysChanged();
    /// Every card's figures may have changed (`card` tells them).
    void cardsChanged();
    void layoutChanged();

private:
    struct Entry {
        SalePanel panel;
        QString key;
        /// The card that shows the entry.
        QPointer<QObject> card;
        int slot = 0;
        bool leaving = false;
        bool animateIn = false;
        /// The revenue the text shows while it counts to the panel's, and the label that shows it.
        double shownTotal = 0;
        double shownWeek = 0;
        QPointer<QObject> revenueLabel;
        /// The day's count that the text follows: a day's count takes over from the one before, which stops writing.
        std::uint64_t count = 0;
        /// The buttons as the card last read them: a day's refresh tells the card only when they change.
        mutable bool readAnalysis = false;
        mutable bool readPatch = false;
        /// The card's height in the column; negative until the card has been laid out.
        qreal height = -1;
    };

    Entry* Find(const QString& key);
    const Entry* Find(const QString& key) const;
    Entry* Find(bool isConsole, std::int32_t id);
    void Add(bool isConsole, std::int32_t id, bool animate);
    void Remove(bool isConsole, std::int32_t id);
    void Order(const std::vector<std::pair<bool, std::int32_t>>& order);
    void Refreshed(Entry& entry, const SalePanel::Refresh& refresh);
    void Changed();
    static void ShowRevenue(const Entry& entry);
    void LaidOut();

    std::vector<Entry> _entries;
    int _layoutRevision = 0;
    std::uint64_t _counts = 0; // the days' counts of revenue so far, the last one numbered highest
    qreal _spacing = 0;
    std::vector<sigc::connection> _links;
};

} // namespace brannoch
