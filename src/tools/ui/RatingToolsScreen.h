#pragma once

#include "development/rating/RatingConfig.h"
#include "tools/RatingTools.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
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
    Q_PROPERTY(QString editingKey READ editingKey NOTIFY changed)
    Q_PROPERTY(QVariantList editInputs READ editInputs NOTIFY changed)
    Q_PROPERTY(int editPrecision READ editPrecision NOTIFY changed)
    Q_PROPERTY(QVariantList editPoints READ editPoints NOTIFY changed)
    Q_PROPERTY(QVariantList editAverages READ editAverages NOTIFY changed)
    Q_PROPERTY(double editMinimum READ editMinimum NOTIFY changed)
    Q_PROPERTY(double editMaximum READ editMaximum NOTIFY changed)
    Q_PROPERTY(QVariantMap estimate READ estimate NOTIFY changed)
    Q_PROPERTY(QString recalculated READ recalculated NOTIFY changed)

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
    QString editingKey() const { return QString::fromStdString(_editing.key); }
    QVariantList editInputs() const;
    int editPrecision() const { return _editPrecision; }
    QVariantList editPoints() const { return _editPoints; }
    QVariantList editAverages() const { return _editAverages; }
    double editMinimum() const { return _editScale.minPossible; }
    double editMaximum() const { return _editScale.maxPossible; }
    QVariantMap estimate() const { return _estimate; }
    QString recalculated() const { return _recalculated; }

    /// Reads the slot's games afresh and shows the current page.
    Q_INVOKABLE void open();
    Q_INVOKABLE void selectPage(int page);
    Q_INVOKABLE void selectGamesOrder(int order);
    Q_INVOKABLE void selectAspectsOrder(int order);
    Q_INVOKABLE void cyclePrecision();
    /// Opens the edit panel of that factor, filled with its live values, or closes it when it is open.
    Q_INVOKABLE void toggleEditing(const QString& key);
    Q_INVOKABLE void setEditInput(int index, const QString& text);
    /// Re-rates the games with the edited factor and shows the estimate beside the points they received.
    Q_INVOKABLE void calculateImpact();
    /// Cycles the edit panel's moving average and estimates again.
    Q_INVOKABLE void cycleEditPrecision();
    /// Rates every game afresh with the table as it stands.
    Q_INVOKABLE void recalculateValues();

Q_SIGNALS:
    void changed();

private:
    void Refresh();
    void LoadConfig();
    /// The edit panel's chart over these points on the factor's scale.
    void ShowEditPoints(const RatingTools::AnalysisAspectData& points);

    CompanyData _record;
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
    /// The live factor being edited; no key when no panel is open.
    RatingFactor _editing;
    std::vector<std::string> _editTexts;
    int _editPrecision = RatingTools::DefaultPrecision;
    RatingTools::AnalysisAspectData _editScale;
    QVariantList _editPoints;
    QVariantList _editAverages;
    QVariantMap _estimate;
    QString _recalculated;
};

} // namespace brannoch
