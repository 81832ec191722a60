#pragma once

#include "market/sales/cards/SalePanel.h"

#include <QObject>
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
    Q_PROPERTY(int revision READ revision NOTIFY cardsChanged)
    Q_PROPERTY(int count READ count NOTIFY keysChanged)

public:
    explicit SaleCardsScreen(QObject* parent = nullptr);
    ~SaleCardsScreen() override;

    QStringList keys() const;
    int revision() const { return _revision; }
    int count() const;

    /// A card's texts and figures: "title", "revenueText", "popularity", "isConsole", "stock", "marketShare",
    /// "analysisShown", "patchShown", "slot", "leaving", "chart" (the weeks as reals, oldest first).
    Q_INVOKABLE QVariantMap card(const QString& key) const;
    /// The card's appearing animation was started: later rebuilds show it at once.
    Q_INVOKABLE void appeared(const QString& key);
    Q_INVOKABLE bool analyse(const QString& key);
    Q_INVOKABLE bool patch(const QString& key);

Q_SIGNALS:
    void keysChanged();
    void cardsChanged();
    /// The chart of a card takes new values: grown over `seconds`, or slid one column on.
    void chartChanged(const QString& key, bool shift, qreal seconds);

private:
    struct Entry {
        SalePanel panel;
        QString key;
        int slot = 0;
        bool leaving = false;
        bool animateIn = false;
        /// The revenue the text shows while it counts to the panel's.
        double shownTotal = 0;
        double shownWeek = 0;
    };

    Entry* Find(const QString& key);
    const Entry* Find(const QString& key) const;
    Entry* Find(bool isConsole, std::int32_t id);
    void Add(bool isConsole, std::int32_t id, bool animate);
    void Remove(bool isConsole, std::int32_t id);
    void Order(const std::vector<std::pair<bool, std::int32_t>>& order);
    void Refreshed(Entry& entry, const SalePanel::Refresh& refresh);
    void Changed();

    std::vector<Entry> _entries;
    int _revision = 0;
    std::vector<sigc::connection> _links;
};

} // namespace brannoch
