#pragma once

#include "market/marketing/MarketingUpgradeClicks.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

/// The marketing app: the dashboard of effectiveness, weekly spend and upgrade progress with the project in the
/// works and the products on sale, and its three pages: the project's announcement and budgets, the products' budgets,
/// and the channels' unlocks and upgrades.
class MarketingAppScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool unlocked READ unlocked NOTIFY unlockedChanged)
    /// 0 the dashboard, 1 the project, 2 the products on sale, 3 the upgrades.
    Q_PROPERTY(int page READ page NOTIFY pageChanged)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // The dashboard.
    Q_PROPERTY(qreal effectiveness READ effectiveness NOTIFY changed)
    Q_PROPERTY(QString effectivenessText READ effectivenessText NOTIFY changed)
    Q_PROPERTY(QString weeklyExpensesText READ weeklyExpensesText NOTIFY changed)
    Q_PROPERTY(qreal upgradesProgress READ upgradesProgress NOTIFY changed)
    Q_PROPERTY(QString upgradesProgressText READ upgradesProgressText NOTIFY changed)
    Q_PROPERTY(bool hasProject READ hasProject NOTIFY changed)
    Q_PROPERTY(bool projectIsConsole READ projectIsConsole NOTIFY changed)
    /// The game's logo text; blank for a console.
    Q_PROPERTY(QString projectLogo READ projectLogo NOTIFY changed)
    Q_PROPERTY(QString projectTitle READ projectTitle NOTIFY changed)
    Q_PROPERTY(QString projectHypeText READ projectHypeText NOTIFY changed)
    Q_PROPERTY(bool hasProducts READ hasProducts NOTIFY changed)
    Q_PROPERTY(QString productsText READ productsText NOTIFY changed)
    // The project's page.
    /// 0 nothing to announce, 1 ready to prepare, 2 preparing, 3 prepared, 4 announced.
    Q_PROPERTY(int projectState READ projectState NOTIFY changed)
    Q_PROPERTY(bool announcementUnavailable READ announcementUnavailable NOTIFY changed)
    Q_PROPERTY(qreal hype READ hype NOTIFY changed)
    Q_PROPERTY(int hypeValue READ hypeValue NOTIFY changed)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY changed)
    /// The balance as a number and the format its text counts in, for the counts after a payment.
    Q_PROPERTY(double balance READ balance NOTIFY changed)
    Q_PROPERTY(QString balanceFormat READ balanceFormat NOTIFY changed)
    Q_PROPERTY(int points READ points NOTIFY changed)
    Q_PROPERTY(QString preparationText READ preparationText NOTIFY changed)
    Q_PROPERTY(qreal preparationProgress READ preparationProgress NOTIFY changed)
    Q_PROPERTY(QString projectExpensesText READ projectExpensesText NOTIFY changed)
    /// Maps: "key", "icon", "title", "position" (0 to 1), "text".
    Q_PROPERTY(QVariantList projectSliders READ projectSliders NOTIFY changed)
    // The products page.
    /// Maps: "icon", "title", "popularity" (0 to 1), "text".
    Q_PROPERTY(QVariantList products READ products NOTIFY changed)
    Q_PROPERTY(qreal onSaleEffectiveness READ onSaleEffectiveness NOTIFY changed)
    Q_PROPERTY(QString onSaleEffectivenessText READ onSaleEffectivenessText NOTIFY changed)
    Q_PROPERTY(QString onSaleExpensesText READ onSaleExpensesText NOTIFY changed)
    Q_PROPERTY(QVariantList onSaleSliders READ onSaleSliders NOTIFY changed)
    // The upgrades page.
    /// Maps: "key", "icon", "title", "price" (rich text), "state" (0 upgrade, 1 unlock, 2 highest level), "armed".
    Q_PROPERTY(QVariantList upgrades READ upgrades NOTIFY changed)
    Q_PROPERTY(QString pointsText READ pointsText NOTIFY changed)
    /// Where the announcement's two sliders start: at 10 steps each.
    Q_PROPERTY(qreal budgetStart READ budgetStart CONSTANT)
    Q_PROPERTY(qreal timeStart READ timeStart CONSTANT)

public:
    /// Steps of the sliders: the announcement budget in 10,000s, the preparation in days, a channel's budget in
    /// steps of 100 times its cost scale.
    static constexpr int BudgetSteps = 100;
    static constexpr int TimeSteps = 60;
    static constexpr int FundingSteps = 200;
    static constexpr int DefaultSliderValue = 10;

    explicit MarketingAppScreen(QObject* parent = nullptr);
    ~MarketingAppScreen() override;

    bool unlocked() const;
    int page() const { return _page; }
    QString title() const { return _title; }
    qreal effectiveness() const { return _effectiveness; }
    QString effectivenessText() const { return _effectivenessText; }
    QString weeklyExpensesText() const { return _weeklyExpensesText; }
    qreal upgradesProgress() const { return _upgradesProgress; }
    QString upgradesProgressText() const { return _upgradesProgressText; }
    bool hasProject() const { return _hasProject; }
    bool projectIsConsole() const { return _projectIsConsole; }
    QString projectLogo() const { return _projectLogo; }
    QString projectTitle() const { return _projectTitle; }
    QString projectHypeText() const { return _projectHypeText; }
    bool hasProducts() const { return _hasProducts; }
    QString productsText() const { return _productsText; }
    int projectState() const { return _projectState; }
    bool announcementUnavailable() const { return _announcementUnavailable; }
    qreal hype() const { return _hypeValue / 100.0; }
    int hypeValue() const { return _hypeValue; }
    QString balanceText() const { return _balanceText; }
    double balance() const { return static_cast<double>(_balance); }
    QString balanceFormat() const { return _balanceFormat; }
    int points() const { return _points; }
    QString preparationText() const { return _preparationText; }
    qreal preparationProgress() const { return _preparationProgress; }
    QString projectExpensesText() const { return _projectExpensesText; }
    QVariantList projectSliders() const { return _projectSliders; }
    QVariantList products() const { return _products; }
    qreal onSaleEffectiveness() const { return _onSaleEffectiveness; }
    QString onSaleEffectivenessText() const { return _onSaleEffectivenessText; }
    QString onSaleExpensesText() const { return _onSaleExpensesText; }
    QVariantList onSaleSliders() const { return _onSaleSliders; }
    QVariantList upgrades() const { return _upgrades; }
    QString pointsText() const { return _pointsText; }

    /// The app opens on its dashboard.
    Q_INVOKABLE void open();
    Q_INVOKABLE void close();
    Q_INVOKABLE void openPage(int page);
    /// Back to the dashboard from a page; false on the dashboard, where the app closes.
    Q_INVOKABLE bool back();

    /// The texts beside the announcement's two sliders, for a slider position from 0 to 1.
    Q_INVOKABLE QString budgetText(qreal position) const;
    Q_INVOKABLE QString timeText(qreal position) const;
    static int BudgetOf(qreal position);
    static int DaysOf(qreal position);
    static qreal DefaultPosition(int steps);
    qreal budgetStart() const { return DefaultPosition(BudgetSteps); }
    qreal timeStart() const { return DefaultPosition(TimeSteps); }
    /// Pays and starts the preparation; false, paying nothing, when the balance is short or the page is not ready
    /// to prepare (a second click of the same showing).
    Q_INVOKABLE bool startPreparation(qreal budgetPosition, qreal timePosition);
    /// False when there is nothing prepared to announce.
    Q_INVOKABLE bool makeAnnouncement();
    /// A budget slider moved; `onSale` chooses the products' budgets over the project's.
    Q_INVOKABLE void setFunding(bool onSale, const QString& key, qreal position);
    /// 0 armed, 1 upgraded, 2 refused: money short, 3 refused: points short, 4 refused: too soon.
    Q_INVOKABLE int upgradeClick(const QString& key);

    /// The slider position of a stored budget and the budget of a position, for a channel's cost scale.
    static qreal FundingPosition(std::int32_t budget, std::int32_t expensesMultiplier);
    static std::int32_t FundingOf(qreal position, std::int32_t expensesMultiplier);

Q_SIGNALS:
    void changed();
    void pageChanged();
    void unlockedChanged();
    /// A preparation's notification was clicked: the app opens on the project's page at once.
    void openedOnProject();

private:
    void Refresh();
    void RefreshDashboard();
    void RefreshProject();
    void RefreshOnSale();
    void RefreshUpgrades();
    QVariantList Sliders(bool onSale) const;
    void OpenOnProject();

    int _page = 0;
    QString _title;
    qreal _effectiveness = 0;
    QString _effectivenessText;
    QString _weeklyExpensesText;
    qreal _upgradesProgress = 0;
    QString _upgradesProgressText;
    bool _hasProject = false;
    bool _projectIsConsole = false;
    QString _projectLogo;
    QString _projectTitle;
    QString _projectHypeText;
    bool _hasProducts = false;
    QString _productsText;
    int _projectState = 0;
    bool _announcementUnavailable = false;
    int _hypeValue = 0;
    QString _balanceText;
    qint64 _balance = 0;
    QString _balanceFormat;
    int _points = 0;
    QString _preparationText;
    qreal _preparationProgress = 0;
    QString _projectExpensesText;
    QVariantList _projectSliders;
    QVariantList _products;
    qreal _onSaleEffectiveness = 0;
    QString _onSaleEffectivenessText;
    QString _onSaleExpensesText;
    QVariantList _onSaleSliders;
    QVariantList _upgrades;
    QString _pointsText;
    bool _open = false;
    MarketingUpgradeClicks _clicks;
    std::vector<sigc::connection> _connections;
};

} // namespace brannoch
