#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <memory>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

class CompanyUpgradeHold;
class OfficeUpgrades;

/// The upgrades app: the offices to move into or sell, and the company upgrades bought by holding a card's
/// buttons. It stays locked until the balance first reaches five million.
class UpgradesAppScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool unlocked READ unlocked NOTIFY changed)
    Q_PROPERTY(int section READ section NOTIFY changed)
    /// The balance line: the money, in whole thousands, and the research points.
    Q_PROPERTY(QString moneyText READ moneyText NOTIFY changed)
    Q_PROPERTY(QString pointsText READ pointsText NOTIFY changed)
    Q_PROPERTY(qreal progress READ progress NOTIFY changed)
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed)
    Q_PROPERTY(qreal lockProgress READ lockProgress NOTIFY changed)
    Q_PROPERTY(QString lockText READ lockText NOTIFY changed)
    Q_PROPERTY(QString officeInfo READ officeInfo NOTIFY changed)
    /// The sprite key of the selected office's picture.
    Q_PROPERTY(QString officePicture READ officePicture NOTIFY changed)
    /// How much larger than the tower the selected office is drawn, as on the main screen.
    Q_PROPERTY(qreal officePictureScale READ officePictureScale NOTIFY changed)
    /// 0 hidden, 1 buy, 2 sell.
    Q_PROPERTY(int officeButton READ officeButton NOTIFY changed)
    Q_PROPERTY(QString officeButtonText READ officeButtonText NOTIFY changed)
    Q_PROPERTY(bool officeButtonWarning READ officeButtonWarning NOTIFY changed)
    Q_PROPERTY(bool canGoDown READ canGoDown NOTIFY changed)
    Q_PROPERTY(bool canGoUp READ canGoUp NOTIFY changed)
    /// Maps: "title", "icon", "description", "researchText", "moneyText", "research", "money", "total", "totalText",
    /// "maxed".
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)

public:
    explicit UpgradesAppScreen(QObject* parent = nullptr);
    ~UpgradesAppScreen() override;

    bool unlocked() const { return _unlocked; }
    int section() const { return _section; }
    QString moneyText() const { return _moneyText; }
    QString pointsText() const { return _pointsText; }
    qreal progress() const { return _progress; }
    QString progressText() const { return _progressText; }
    qreal lockProgress() const { return _lockProgress; }
    QString lockText() const { return _lockText; }
    QString officeInfo() const { return _officeInfo; }
    QString officePicture() const { return _officePicture; }
    qreal officePictureScale() const { return _officePictureScale; }
    int officeButton() const { return _officeButton; }
    QString officeButtonText() const { return _officeButtonText; }
    bool officeButtonWarning() const { return _officeButtonWarning; }
    bool canGoDown() const { return _canGoDown; }
    bool canGoUp() const { return _canGoUp; }
    QVariantList cards() const { return _cards; }

    Q_INVOKABLE void open();
    /// The app closes: holds end and an armed sale disarms.
    Q_INVOKABLE void close();
    Q_INVOKABLE void selectSection(int section);
    /// False at either end of the list.
    Q_INVOKABLE bool changeOffice(int step);
    /// False when refused (the page then gives the error feedback); true for a purchase, a sale or an armed sale.
    Q_INVOKABLE bool officeButtonClick();
    /// `side` 1 research points, 2 money.
    Q_INVOKABLE void startHold(int card, int side);
    Q_INVOKABLE void stopHold();

Q_SIGNALS:
    void changed();
    void succeeded();
    void invested(int card, int side);

private:
    void Refresh();
    void Frame(float seconds);

    bool _unlocked = false;
    int _section = 0;
    QString _moneyText;
    QString _pointsText;
    qreal _progress = 0;
    QString _progressText;
    qreal _lockProgress = 0;
    QString _lockText;
    QString _officeInfo;
    QString _officePicture;
    qreal _officePictureScale = 1;
    int _officeButton = 0;
    QString _officeButtonText;
    bool _officeButtonWarning = false;
    bool _canGoDown = false;
    bool _canGoUp = false;
    QVariantList _cards;
    std::unique_ptr<OfficeUpgrades> _offices;
    std::unique_ptr<CompanyUpgradeHold> _hold;
    int _holdCard = -1;
    bool _open = false;
    std::vector<sigc::connection> _connections;
    /// The balance moved during a game day: a refresh waits for its end.
    bool _refreshAfterDay = false;
};

} // namespace brannoch
