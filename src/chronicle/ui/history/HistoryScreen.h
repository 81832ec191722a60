#pragma once

#include "chronicle/history/CreatedListBackgroundTesting.h"
#include "development/ui/history/HistoryStatisticsScreen.h"
#include "development/ui/history/HistoryViewRows.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

/// The games history app's page: the released game shown, its features, statistics, the list of every game and
/// the rating analysis, and the app's ways in from the launcher. `view` is 0 for the left page, 1 features,
/// 2 statistics, 3 the list; the analysis and the awards lie over the page. A change of game fades the page out
/// and in (`faded`), unless it comes with the app's opening or from the list.
class HistoryScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool available READ available NOTIFY changed)
    Q_PROPERTY(QVariantList submenu READ submenu NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(int selected READ selected NOTIFY changed)
    Q_PROPERTY(bool faded READ faded NOTIFY changed)
    Q_PROPERTY(QVariantMap page READ page NOTIFY changed)
    Q_PROPERTY(QString previewPicture READ previewPicture NOTIFY changed)
    Q_PROPERTY(bool previewIsText READ previewIsText NOTIFY changed)
    Q_PROPERTY(QString previewText READ previewText NOTIFY changed)
    /// The picture behind the preview: its key, the opacity its fade heads for, the overlay's tint and the fade's
    /// length; `backgroundChange` counts the changes, so the view restarts its fades on each.
    Q_PROPERTY(QString backgroundPicture READ backgroundPicture NOTIFY changed)
    Q_PROPERTY(qreal backgroundAlpha READ backgroundAlpha NOTIFY changed)
    Q_PROPERTY(QColor overlayTint READ overlayTint NOTIFY changed)
    Q_PROPERTY(int backgroundMilliseconds READ backgroundMilliseconds NOTIFY changed)
    Q_PROPERTY(int backgroundChange READ backgroundChange NOTIFY changed)
    /// The app's opening and closing show the background's picture, rather than the default image.
    Q_PROPERTY(bool animPreview READ animPreview NOTIFY changed)
    /// A developer's switch: set, it shows a random preview on the next frame and clears itself.
    Q_PROPERTY(bool changeImage READ changeImage WRITE setChangeImage NOTIFY changed)
    Q_PROPERTY(int view READ view NOTIFY changed)
    Q_PROPERTY(bool awardsOpen READ awardsOpen NOTIFY changed)
    Q_PROPERTY(QVariantMap features READ features NOTIFY changed)
    Q_PROPERTY(brannoch::HistoryStatisticsScreen* statistics READ statistics CONSTANT)
    Q_PROPERTY(int sort READ sort NOTIFY changed)
    Q_PROPERTY(QStringList sortNames READ sortNames CONSTANT)
    Q_PROPERTY(QString listTitle READ listTitle NOTIFY changed)
    Q_PROPERTY(QVariantList listRows READ listRows NOTIFY changed)
    Q_PROPERTY(bool analysisOpen READ analysisOpen NOTIFY changed)
    Q_PROPERTY(int analysisSection READ analysisSection NOTIFY changed)
    Q_PROPERTY(QVariantList analysisRows READ analysisRows NOTIFY changed)

public:
    explicit HistoryScreen(QObject* parent = nullptr);
    ~HistoryScreen() override;

    bool available() const;
    QVariantList submenu() const;
    int count() const;
    int selected() const;
    bool faded() const { return _fade.Faded(); }
    QVariantMap page() const { return _page; }
    QString previewPicture() const { return _previewPicture; }
    bool previewIsText() const { return _previewIsText; }
    QString previewText() const { return _previewText; }
    QString backgroundPicture() const;
    qreal backgroundAlpha() const { return _background.ImageAlpha(); }
    QColor overlayTint() const;
    int backgroundMilliseconds() const { return static_cast<int>(_background.Duration() * 1000); }
    int backgroundChange() const { return _background.Generation(); }
    bool animPreview() const { return _animPreview; }
    bool changeImage() const { return _background.changeImage; }
    void setChangeImage(bool change);
    int view() const { return _view; }
    bool awardsOpen() const { return _awardsOpen; }
    QVariantMap features() const { return _features; }
    HistoryStatisticsScreen* statistics() const { return _statistics; }
    int sort() const { return _sort; }
    static QStringList sortNames();
    QString listTitle() const;
    QVariantList listRows() const { return _listRows; }
    bool analysisOpen() const { return _analysisOpen; }
    int analysisSection() const { return _analysisSection; }
    QVariantList analysisRows() const { return _analysisRows; }

    /// The app is opening: the newest game, or the one a sale card asked for, shows at once, before the
    /// transition chooses its picture.
    Q_INVOKABLE void opened();
    /// The launcher's entry of that title key was chosen; what the page should open ("" for nothing).
    Q_INVOKABLE QString optionOf(int index) const;
    Q_INVOKABLE void select(int id);
    Q_INVOKABLE void previous();
    Q_INVOKABLE void next();
    Q_INVOKABLE void openFeatures();
    Q_INVOKABLE void closeFeatures();
    /// False, and nothing changes, for a game that has earned nothing in any week.
    Q_INVOKABLE bool openStatistics();
    Q_INVOKABLE void closeStatistics();
    Q_INVOKABLE void openList();
    Q_INVOKABLE void setSort(int sort);
    Q_INVOKABLE void openFromList(int id);
    Q_INVOKABLE void openAnalysis();
    Q_INVOKABLE void closeAnalysis();
    Q_INVOKABLE void selectAnalysisSection(int section);
    Q_INVOKABLE void toggleAwards();
    Q_INVOKABLE bool analyse();
    /// Back from any page to the left page; false when it is shown already.
    Q_INVOKABLE bool back();

Q_SIGNALS:
    void changed();

private:
    void Fill();
    void FillList();
    void FillAnalysis();

    sigc::connection _menuChanged;
    sigc::connection _historyChanged;
    HistoryViewRows::Fade _fade;
    QVariantMap _page;
    QString _previewPicture;
    bool _previewIsText = false;
    QString _previewText;
    CreatedListBackgroundTesting _background;
    bool _animPreview = false;
    int _view = 0;
    bool _awardsOpen = false;
    QVariantMap _features;
    HistoryStatisticsScreen* _statistics;
    int _sort = 0;
    QVariantList _listRows;
    bool _analysisOpen = false;
    int _analysisSection = 0;
    QVariantList _analysisRows;
};

} // namespace brannoch
