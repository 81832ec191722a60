#pragma once

#include "development/ui/history/HistoryStatisticsScreen.h"
#include "development/ui/history/HistoryViewRows.h"
#include "interface/desktop/ui/ToolPageScreen.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>

namespace brannoch {

/// The consoles history: the player's released consoles one at a time, newest first, with their features, weekly
/// revenue, a sortable list and the rating analysis. It plays the apps' opening and closing transitions on `root`
/// (the foreground) and `content` (the page). The view over the details is `view`: 0 details, 1 features,
/// 2 statistics, 3 list, 4 analysis.
class ConsolesHistoryScreen : public brannoch::ToolPageScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool available READ available NOTIFY changed)
    Q_PROPERTY(int selected READ selected NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(QVariantMap details READ details NOTIFY changed)
    Q_PROPERTY(int view READ view NOTIFY changed)
    Q_PROPERTY(QVariantList featureRows READ featureRows NOTIFY changed)
    Q_PROPERTY(int graphicsRows READ graphicsRows NOTIFY changed)
    Q_PROPERTY(bool featuresTitleShown READ featuresTitleShown NOTIFY changed)
    Q_PROPERTY(brannoch::HistoryStatisticsScreen* statistics READ statistics CONSTANT)
    Q_PROPERTY(int sort READ sort NOTIFY changed)
    Q_PROPERTY(QStringList sortNames READ sortNames CONSTANT)
    Q_PROPERTY(QString listTitle READ listTitle NOTIFY changed)
    Q_PROPERTY(QVariantList listRows READ listRows NOTIFY changed)
    Q_PROPERTY(int analysisSection READ analysisSection NOTIFY changed)
    Q_PROPERTY(QVariantList analysisRows READ analysisRows NOTIFY changed)

public:
    explicit ConsolesHistoryScreen(QObject* parent = nullptr);
    ~ConsolesHistoryScreen() override;

    bool available() const;
    int selected() const;
    int count() const;
    QVariantMap details() const { return _details; }
    int view() const { return _view; }
    QVariantList featureRows() const { return _featureRows; }
    int graphicsRows() const { return _graphicsRows; }
    bool featuresTitleShown() const { return _featuresTitleShown; }
    HistoryStatisticsScreen* statistics() const { return _statistics; }
    int sort() const { return _sort; }
    static QStringList sortNames();
    QString listTitle() const;
    QVariantList listRows() const { return _listRows; }
    int analysisSection() const { return _analysisSection; }
    QVariantList analysisRows() const { return _analysisRows; }

    /// Opens on the newest console.
    Q_INVOKABLE bool open();
    /// Opens on the console with that index (a stopped sale's console).
    Q_INVOKABLE bool openConsole(int id);
    Q_INVOKABLE void close();
    Q_INVOKABLE void select(int id);
    Q_INVOKABLE void previous();
    Q_INVOKABLE void next();
    Q_INVOKABLE void openFeatures();
    /// False, and nothing changes, for a console that has earned nothing yet.
    Q_INVOKABLE bool openStatistics();
    Q_INVOKABLE void openList();
    Q_INVOKABLE void setSort(int sort);
    Q_INVOKABLE void openFromList(int id);
    Q_INVOKABLE void openAnalysis();
    Q_INVOKABLE void selectAnalysisSection(int section);
    /// Back from any view to the details.
    Q_INVOKABLE void back();

Q_SIGNALS:
    void changed();

private:
    void Show();
    void FillList();
    void FillAnalysis();

    sigc::connection _menuChanged;
    sigc::connection _openRequested;
    QVariantMap _details;
    int _view = 0;
    QVariantList _featureRows;
    int _graphicsRows = 0;
    bool _featuresTitleShown = false;
    HistoryStatisticsScreen* _statistics;
    int _sort = 0;
    QVariantList _listRows;
    int _analysisSection = 0;
    QVariantList _analysisRows;
};

} // namespace brannoch
