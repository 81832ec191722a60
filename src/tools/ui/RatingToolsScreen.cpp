#include "RatingToolsScreen.h"

#include "interface/ui/ScreenGuard.h"

#include <QVariantMap>

namespace brannoch {

RatingToolsScreen::RatingToolsScreen(QObject* parent)
    : QObject(parent)
{ }

void RatingToolsScreen::open()
{
    _error.clear();
    if (!Guarded("Reading the slot's games", [this] { _games = RatingTools::LoadGames(); })) {
        _games.clear();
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

void RatingToolsScreen::Refresh()
{
    Guarded("Showing the rating tools", [this] {
        _gameRows.clear();
        _ratings.clear();
        _averages.clear();
        std::vector<float> ratings;
        for (const Game& game : _games)
            ratings.push_back(game.rating);
        for (const float rating : ratings)
            _ratings.append(rating);
        for (const float average : RatingTools::MovingAverage(ratings, _precision))
            _averages.append(average);
        for (const Game* game : RatingTools::OrderGames(_games, _gamesOrder)) {
            const RatingTools::GameRow row = RatingTools::DescribeGame(*game);
            QVariantList stars;
            for (const float star : row.stars)
                stars.append(star);
            _gameRows.append(QVariantMap { { "title", QString::fromStdString(row.title) },
                { "technology", QString::fromStdString(row.technologyDelta) },
                { "design", QString::fromStdString(row.designDelta) }, { "stars", stars },
                { "rating", QString::fromStdString(row.rating) } });
        }

        _aspectRows.clear();
        if (_page != 1)
            return;
        if (!_configLoaded) {
            _config = RatingTools::LoadConfig();
            _configLoaded = true;
        }
        for (const auto& aspect : RatingTools::OrderAspects(RatingTools::Aspects(_config, _games), _aspectsOrder)) {
            const RatingTools::AspectRow row = RatingTools::DescribeAspect(aspect);
            _aspectRows.append(QVariantMap { { "key", QString::fromStdString(row.key) },
                { "minimum", QString::fromStdString(row.minimum) }, { "maximum", QString::fromStdString(row.maximum) },
                { "usedStart", row.usedStart }, { "usedEnd", row.usedEnd },
                { "used", QString::fromStdString(row.used) }, { "averageFraction", row.averageFraction },
                { "average", QString::fromStdString(row.average) } });
        }
    });
    Q_EMIT changed();
}

} // namespace brannoch
