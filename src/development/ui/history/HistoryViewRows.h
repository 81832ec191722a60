#pragma once

#include "development/history/HistoryGameFeaturePrefab.h"
#include "development/history/HistoryListViewGamePrefab.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <array>
#include <functional>

namespace brannoch {

/// What the histories' pages hand their shared rows and frame alike: a list row, a feature row, the rows of a
/// rating analysis, and the paging of the frame with its fade.
class HistoryViewRows {
public:
    static constexpr float FadeSeconds = 0.25f;

    static QVariantMap ListRow(const HistoryListViewGamePrefab& row);
    static QVariantMap FeatureRow(const HistoryGameFeaturePrefab& row);
    /// The bars or the stars' fills.
    template <std::size_t N> static QVariantList Floats(const std::array<float, N>& values)
    {
        QVariantList list;
        for (const float value : values)
            list.push_back(value);
        return list;
    }
    /// Rows with a text and perhaps a bar.
    template <typename Rows> static QVariantList AnalysisRows(const Rows& rows)
    {
        QVariantList list;
        for (const auto& row : rows)
            list.push_back(QVariantMap {
                { "text", QString::fromStdString(row.text) }, { "hasBar", row.hasBar }, { "bar", row.bar } });
        return list;
    }
    /// The entry a step away from `selected` among `count`, wrapping at both ends.
    static int Step(int selected, int count, int step);

    /// The page's fade while the entry changes: out, the change, back in. A newer change or an instant one drops
    /// the pending change.
    class Fade {
    public:
        bool Faded() const { return _faded; }
        /// Fades out, runs `apply` when out of sight and fades back in; `changed` follows each step.
        void Change(QObject* owner, std::function<void()> apply, std::function<void()> changed);
        /// Shows the change at once.
        void Instant()
        {
            _faded = false;
            ++_serial;
        }

    private:
        bool _faded = false;
        int _serial = 0;
    };
};

} // namespace brannoch
