/*
 * Turns the slot's games and the rating table into rows and charts for QML. Loading or changing an
 * order, page or precision goes through Refresh, which rebuilds the lists from the record. The
 * edit panel has its own state: toggleEditing fills it from a live factor, setEditInput stores
 * typed texts, and calculateImpact turns them into an estimate. The rating table is loaded on
 * first need and then shared by both.
 */
#include "RatingToolsScreen.h"

#include "interface/ui/ScreenGuard.h"
#include "tools/InvariantNumber.h"

#include <QVariantMap>

namespace brannoch {

RatingToolsScreen::RatingToolsScreen(QObject* parent)
    : QObject(parent)
{ }

void RatingToolsScreen::open()
{
    _error.clear();
    _editing = {};
    _estimate.clear();
    _recalculated.clear();
    // A failed read leaves an empty record, so the lists come out empty rather than showing the
    // games of an earlier slot.
    if (!Guarded("Reading the slot's games", [this] { _record = RatingTools::LoadRecord(); })) {
        _record = {};
        _error = QStringLiteral("The slot's games could not be read");
    }
    Refresh();
}

void RatingToolsScreen::selectPage(int page)
{
    _page = page;
    Refresh();
}

void RatingToolsScreen::selectGamesOrder(int order)
{
    _gamesOrder = order;
    Refresh();
}

void RatingToolsScreen::selectAspectsOrder(int order)
{
    _aspectsOrder = order;
    Refresh();
}

void RatingToolsScreen::cyclePrecision()
{
    _precision = RatingTools::NextPrecision(_precision);
    Refresh();
}

QVariantList RatingToolsScreen::editInputs() const
{
    QVariantList inputs;
    // The labels must follow the order in which toggleEditing fills the texts: min, max, then the
    // weights as the factor iterates them. With two weights there are four inputs, and index 3 is
    // the second weight.
    std::vector<std::string> labels { "Min", "Max" };
    for (const auto& [key, weight] : _editing.weights)
        labels.push_back(key);
    for (std::size_t index = 0; index < labels.size() && index < _editTexts.size(); ++index)
        inputs.append(QVariantMap { { "label", QString::fromStdString(labels[index]) },
            { "text", QString::fromStdString(_editTexts[index]) } });
    return inputs;
}

// Reads the table once for the life of the screen. The flag is set after the load, so a load that
// throws is tried again on the next call. The callers run it inside Guarded.
void RatingToolsScreen::LoadConfig()
{
    if (!_configLoaded) {
        _config = RatingTools::LoadConfig();
        _configLoaded = true;
    }
}

void RatingToolsScreen::toggleEditing(const QString& key)
{
    Guarded("Editing a rating factor", [this, &key] {
        // Compared before the reset below, which wipes the key. Choosing the open factor closes
        // the panel, while choosing another replaces it.
        const bool closing = _editing.key == key.toStdString();
        _editing = {};
        _editTexts.clear();
        _estimate.clear();
        if (closing)
            return;
        LoadConfig();
        const RatingFactor* live = _config.Get(key.toStdString());
        // An unknown key leaves the panel closed, since the editing state is already reset.
        if (!live)
            return;
        _editing = *live;
        _editTexts = { InvariantNumber::FormatReal(live->min), InvariantNumber::FormatReal(live->max) };
        for (const auto& [weightKey, weight] : live->weights)
            _editTexts.push_back(InvariantNumber::FormatReal(weight));
        // The chart starts with the points the games received under the live factor;
        // calculateImpact later replaces them with estimated ones.
        for (const auto& aspect : RatingTools::Aspects(_config, _record.gamesList)) {
            if (aspect.key == _editing.key)
                ShowEditPoints(aspect);
        }
    });
    Q_EMIT changed();
}

void RatingToolsScreen::setEditInput(int index, const QString& text)
{
    // The sign is tested before the cast, because a negative int would become a huge index. No
    // signal is sent: the text is only used at the next calculateImpact.
    if (index >= 0 && static_cast<std::size_t>(index) < _editTexts.size())
        _editTexts[static_cast<std::size_t>(index)] = text.toStdString();
}

void RatingToolsScreen::calculateImpact()
{
    if (_editing.key.empty())
        return;
    Guarded("Estimating a rating factor", [this] {
        // The typed texts go into a separate factor, so _editing keeps the live values the panel
        // was opened with.
        const RatingFactor temporary = RatingTools::TemporaryFactor(_editing, _editTexts);
        const RatingTools::AnalysisAspectData estimate
            = RatingTools::CalculateEstimatedValues(_config, temporary, _record);
        for (const auto& aspect : RatingTools::Aspects(_config, _record.gamesList)) {
            if (aspect.key != _editing.key)
                continue;
            // Combines the points received under the live table with the estimate, so one row can
            // describe both.
            const RatingTools::EstimateRow row = RatingTools::DescribeEstimate(aspect, estimate);
            _estimate = QVariantMap { { "minimum", QString::fromStdString(row.minimum) },
                { "maximum", QString::fromStdString(row.maximum) }, { "usedStart", row.usedStart },
                { "usedEnd", row.usedEnd }, { "used", QString::fromStdString(row.used) },
                { "averageFraction", row.averageFraction }, { "average", QString::fromStdString(row.average) } };
        }
        ShowEditPoints(estimate);
    });
    Q_EMIT changed();
}

void RatingToolsScreen::cycleEditPrecision()
{
    // The precision changes first because ShowEditPoints, reached through calculateImpact,
    // averages with it.
    _editPrecision = RatingTools::NextPrecision(_editPrecision);
    calculateImpact();
}

void RatingToolsScreen::recalculateValues()
{
    Guarded("Rating the games afresh", [this] {
        LoadConfig();
        const std::vector<float> ratings = RatingTools::RecalculateValues(_config, _record);
        // Only the number of ratings is kept for display; the new ratings themselves are not
        // stored in the record.
        _recalculated = QStringLiteral("%1 games rated afresh").arg(ratings.size());
    });
    Q_EMIT changed();
}

void RatingToolsScreen::ShowEditPoints(const RatingTools::AnalysisAspectData& points)
{
    // Kept for its possible minimum and maximum, which QML reads as editMinimum and editMaximum.
    _editScale = points;
    _editPoints.clear();
    _editAverages.clear();
    for (const float value : points.values)
        _editPoints.append(value);
    for (const float average : RatingTools::MovingAverage(points.values, _editPrecision))
        _editAverages.append(average);
}

void RatingToolsScreen::Refresh()
{
    Guarded("Showing the rating tools", [this] {
        _gameRows.clear();
        _ratings.clear();
        _averages.clear();
        std::vector<float> ratings;
        // The chart takes the ratings in record order, so the chosen games order affects the rows
        // below but not the moving average.
        for (const Game& game : _record.gamesList)
            ratings.push_back(game.rating);
        for (const float rating : ratings)
            _ratings.append(rating);
        for (const float average : RatingTools::MovingAverage(ratings, _precision))
            _averages.append(average);
        for (const Game* game : RatingTools::OrderGames(_record.gamesList, _gamesOrder)) {
            const RatingTools::GameRow row = RatingTools::DescribeGame(*game);
            QVariantList stars;
            for (const float star : row.stars)
                stars.append(star);
            _gameRows.append(QVariantMap { { "title", QString::fromStdString(row.title) },
                { "technology", QString::fromStdString(row.technologyDelta) },
                { "design", QString::fromStdString(row.designDelta) }, { "stars", stars },
                { "rating", QString::fromStdString(row.rating) } });
        }

        // Cleared before the page test, so the factor rows exist only while page 1 is shown. The
        // other page also returns before LoadConfig and does not need the rating table.
        _aspectRows.clear();
        if (_page != 1)
            return;
        LoadConfig();
        for (const auto& aspect :
            RatingTools::OrderAspects(RatingTools::Aspects(_config, _record.gamesList), _aspectsOrder)) {
            const RatingTools::AspectRow row = RatingTools::DescribeAspect(aspect);
            _aspectRows.append(QVariantMap { { "key", QString::fromStdString(row.key) },
                { "minimum", QString::fromStdString(row.minimum) }, { "maximum", QString::fromStdString(row.maximum) },
                { "usedStart", row.usedStart }, { "usedEnd", row.usedEnd },
                { "used", QString::fromStdString(row.used) }, { "averageFraction", row.averageFraction },
                { "average", QString::fromStdString(row.average) } });
        }
    });
    // Sent outside the guarded block, so QML also reads the lists again when a step in it failed.
    Q_EMIT changed();
}

} // namespace brannoch
