/*
 * Turns history rows into maps for QML, steps the selection around a list, and delays an entry
 * change until the page has faded out.
 */
#include "HistoryViewRows.h"

#include "platform/time/Tweener.h"

namespace brannoch {

QVariantMap HistoryViewRows::ListRow(const HistoryListViewGamePrefab& row)
{
    return QVariantMap { { "id", row.id }, { "title", QString::fromStdString(row.titleText) },
        { "date", QString::fromStdString(row.releaseDateText) }, { "profit", QString::fromStdString(row.profitText) },
        { "rating", QString::fromStdString(row.ratingText) }, { "loss", row.loss } };
}

QVariantMap HistoryViewRows::FeatureRow(const HistoryGameFeaturePrefab& row)
{
    return QVariantMap { { "title", QString::fromStdString(row.title) }, { "icon", QString::fromStdString(row.icon) },
        { "level", QString::fromStdString(row.levelText) }, { "levelShown", row.levelShown } };
}

int HistoryViewRows::Step(int selected, int count, int step)
{
    if (count <= 0)
        return -1;
    // The remainder can be negative in C++, hence the added count: from 0 a step of -1 among 5
    // gives -1, then 4.
    return ((selected + step) % count + count) % count;
}

void HistoryViewRows::Fade::Change(QObject* owner, std::function<void()> apply, std::function<void()> changed)
{
    _faded = true;
    const int serial = ++_serial;
    // changed is copied, not moved, because it is called again below.
    Tweener::Instance().Delay(owner, FadeSeconds, [this, serial, apply = std::move(apply), changed] {
        // After two quick changes the first callback holds 1 against a _serial of 2, and drops
        // out.
        if (serial != _serial)
            return;
        apply();
        _faded = false;
        changed();
    });
    changed();
}

} // namespace brannoch
