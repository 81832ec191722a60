#pragma once

#include "development/rating/RatingConfig.h"
#include "tools/RatingTools.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace brannoch {

/// The rating tools page: the loaded save's released games with their ratings, and the points each factor of the
/// rating table gave them. It only reads; with no slot loaded both pages are empty.
class RatingToolsScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int page READ page NOTIFY changed)
    Q_PROPERTY(int gamesOrder READ gamesOrder NOTIFY changed)
    Q_PROPERTY(int aspectsOrder READ aspectsOrder NOTIFY changed)
    Q_PROPERTY(int precision READ precision NOTIFY changed)
    Q_PROPERTY(QVariantList games READ games NOTIFY changed)
    Q_PROPERTY(QVariantList ratings READ ratings NOTIFY changed)
    Q_PROPERTY(QVariantList averages READ averages NOTIFY changed)
    Q_PROPERTY(QVariantList aspects READ aspects NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    explicit RatingToolsScreen(QObject* parent = nullptr);

    int page() const { return _page; }
    int gamesOrder() const { return _gamesOrder; }
    int aspectsOrder() const { return _aspectsOrder; }
    int precision() const { return _precision; }
    QVariantList games() const { return _gameRows; }
    QVariantList ratings() const { return _ratings; }
    QVariantList averages() const { return _averages; }
    QVariantList aspects() const { return _aspectRows; }
    QString error() const { return _error; }

    /// Reads the slot's games afresh and shows the current page.
    Q_INVOKABLE void open();
    Q_INVOKABLE void selectPage(int page);
    Q_INVOKABLE void selectGamesOrder(int order);
    Q_INVOKABLE void selectAspectsOrder(int order);
    Q_INVOKABLE void cyclePrecision();

Q_SIGNALS:
    void changed();

private:
    void Refresh();

    std::vector<Game> _games;
    RatingConfig _config;
    bool _configLoaded = false;
    int _page = 0;
    int _gamesOrder = 0;
    int _aspectsOrder = 0;
    int _precision = RatingTools::DefaultPrecision;
    QVariantList _gameRows;
    QVariantList _ratings;
    QVariantList _averages;
    QVariantList _aspectRows;
    QString _error;
};

} // namespace brannoch
