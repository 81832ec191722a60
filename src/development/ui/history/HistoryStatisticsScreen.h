#pragma once

#include "development/history/HistoryTexts.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brannoch {

/// The statistics page of the entry a history shows: its revenue and expenses, and the weeks that earned something,
/// each with its place in the sales and its whole figure. `shown` is false for an entry that has earned nothing.
class HistoryStatisticsScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its history")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString revenueText READ revenueText NOTIFY changed)
    Q_PROPERTY(QString expensesText READ expensesText NOTIFY changed)
    Q_PROPERTY(QVariantList weeks READ weeks NOTIFY changed)
    /// Each column's place in the sales, the first being 1.
    Q_PROPERTY(QVariantList weekNumbers READ weekNumbers NOTIFY changed)
    Q_PROPERTY(QStringList weekTexts READ weekTexts NOTIFY changed)

public:
    explicit HistoryStatisticsScreen(QObject* parent = nullptr);

    bool shown() const { return _shown; }
    QString revenueText() const { return _revenueText; }
    QString expensesText() const { return _expensesText; }
    QVariantList weeks() const { return _weeks; }
    QVariantList weekNumbers() const { return _weekNumbers; }
    QStringList weekTexts() const { return _weekTexts; }

    /// Shows the figures of the entry now selected, or nothing for none.
    void Show(const std::optional<HistoryTexts::Statistics>& figures);

Q_SIGNALS:
    void changed();

private:
    bool _shown = false;
    QString _revenueText;
    QString _expensesText;
    QVariantList _weeks;
    QVariantList _weekNumbers;
    QStringList _weekTexts;
};

} // namespace brannoch
