#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <sigc++/connection.h>
#include <string>
#include <vector>

#include "core/data/Company.h"

namespace brannoch {

/// The companies app: the ranking of the market with the player's company among the rivals, the market's totals,
/// and a card per company with its figures and revenue, its games, platforms and news, and the ways to buy, sell
/// and rebrand. The app steps back through its levels one at a time.
class CompaniesAppScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// 0 the list, 1 the card, 2 games, 3 platforms, 4 news, 5 the purchase panel, 6 rebranding, 7 its logo grid.
    Q_PROPERTY(int level READ level NOTIFY levelChanged)
    // The list.
    /// Maps: "player", "owned", "position", "logo", "title", "valueBar", "fansBar", "incomeBar", "valueText",
    /// "fansText", "incomeText".
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList totalValues READ totalValues NOTIFY totalsChanged)
    Q_PROPERTY(QVariantList totalRevenues READ totalRevenues NOTIFY totalsChanged)
    Q_PROPERTY(QString totalValueText READ totalValueText NOTIFY totalsChanged)
    Q_PROPERTY(QString totalRevenueText READ totalRevenueText NOTIFY totalsChanged)
    /// The player's summary: "valueBar", "fansBar", "incomeBar", "valueText", "fansText", "incomeText".
    Q_PROPERTY(QVariantMap summary READ summary NOTIFY listChanged)
    // The player's brand, for every logo and title of his company.
    Q_PROPERTY(QString playerLogo READ playerLogo NOTIFY listChanged)
    Q_PROPERTY(QString playerTitle READ playerTitle NOTIFY listChanged)
    Q_PROPERTY(QString playerFont READ playerFont NOTIFY listChanged)
    Q_PROPERTY(QColor playerColor1 READ playerColor1 NOTIFY listChanged)
    Q_PROPERTY(QColor playerColor2 READ playerColor2 NOTIFY listChanged)
    Q_PROPERTY(qreal playerAngle READ playerAngle NOTIFY listChanged)
    Q_PROPERTY(QString playerEstablished READ playerEstablished NOTIFY listChanged)
    // The card.
    Q_PROPERTY(bool cardPlayer READ cardPlayer NOTIFY cardChanged)
    Q_PROPERTY(QString cardKey READ cardKey NOTIFY cardChanged)
    Q_PROPERTY(QString cardLogo READ cardLogo NOTIFY cardChanged)
    Q_PROPERTY(QString cardTitle READ cardTitle NOTIFY cardChanged)
    Q_PROPERTY(QString cardSubtitle READ cardSubtitle NOTIFY cardChanged)
    Q_PROPERTY(QString cardState READ cardState NOTIFY cardChanged)
    Q_PROPERTY(QVariantList cardChart READ cardChart NOTIFY cardChanged)
    Q_PROPERTY(bool cardHasRevenue READ cardHasRevenue NOTIFY cardChanged)
    Q_PROPERTY(bool showBuy READ showBuy NOTIFY cardChanged)
    Q_PROPERTY(bool showOwned READ showOwned NOTIFY cardChanged)
    Q_PROPERTY(bool showGames READ showGames NOTIFY cardChanged)
    Q_PROPERTY(bool showPlatforms READ showPlatforms NOTIFY cardChanged)
    Q_PROPERTY(bool showNews READ showNews NOTIFY cardChanged)
    Q_PROPERTY(QString buyText READ buyText NOTIFY cardChanged)
    Q_PROPERTY(QString rebrandingText READ rebrandingText NOTIFY cardChanged)
    Q_PROPERTY(QString sellText READ sellText NOTIFY cardChanged)
    Q_PROPERTY(bool confirmingSale READ confirmingSale NOTIFY cardChanged)
    // The lists behind the card.
    /// Maps: "icon", "title", "date", "rating".
    Q_PROPERTY(QVariantList games READ games NOTIFY listsChanged)
    /// Maps: "icon", "title", "date", "available", "popularity" (0 to 1), "popularityText".
    Q_PROPERTY(QVariantList platforms READ platforms NOTIFY listsChanged)
    Q_PROPERTY(QString newsText READ newsText NOTIFY listsChanged)

public:
    enum Level { List, Card, Games, Platforms, News, Buy, Rebranding, LogoGrid };
    Q_ENUM(Level)
    /// How long the rebranding button shows its price or its block.
    static constexpr float RebrandingHintSeconds = 2;

    explicit CompaniesAppScreen(QObject* parent = nullptr);
    ~CompaniesAppScreen() override;

    int level() const { return _level; }
    QVariantList rows() const { return _rows; }
    QVariantList totalValues() const { return _totalValues; }
    QVariantList totalRevenues() const { return _totalRevenues; }
    QString totalValueText() const { return _totalValueText; }
    QString totalRevenueText() const { return _totalRevenueText; }
    QVariantMap summary() const { return _summary; }
    QString playerLogo() const;
    QString playerTitle() const;
    QString playerFont() const;
    QColor playerColor1() const;
    QColor playerColor2() const;
    qreal playerAngle() const;
    QString playerEstablished() const;
    bool cardPlayer() const { return _cardPlayer; }
    QString cardKey() const;
    QString cardLogo() const;
    QString cardTitle() const;
    QString cardSubtitle() const { return _cardSubtitle; }
    QString cardState() const { return _cardState; }
    QVariantList cardChart() const { return _cardChart; }
    bool cardHasRevenue() const { return _cardHasRevenue; }
    bool showBuy() const { return _showBuy; }
    bool showOwned() const { return _showOwned; }
    bool showGames() const { return _showGames; }
    bool showPlatforms() const { return _showPlatforms; }
    bool showNews() const { return _showNews; }
    QString buyText() const { return _buyText; }
    QString rebrandingText() const { return _rebrandingText; }
    QString sellText() const { return _sellText; }
    bool confirmingSale() const { return _confirmingSale; }
    QVariantList games() const { return _games; }
    QVariantList platforms() const { return _platforms; }
    QString newsText() const { return _newsText; }

    /// The app opens on its list; the first opening shows the tutorial's tip.
    Q_INVOKABLE void open();
    Q_INVOKABLE void close();
    /// The row at `index` of the list opens its card.
    Q_INVOKABLE void openCompanyInfo(int index);
    Q_INVOKABLE void openPlayerInfo();
    Q_INVOKABLE void openGames();
    Q_INVOKABLE void openConsoles();
    Q_INVOKABLE void openNews();
    /// The card's buy button: the purchase panel, or the days of a running block. 0 opened, 1 the days shown, 2
    /// refused again (the text pulses).
    Q_INVOKABLE int buyButtonClicked();
    Q_INVOKABLE void sellButtonClick();
    Q_INVOKABLE void confirmSellClick();
    Q_INVOKABLE void cancelSellClick();
    /// The player's rebranding button: 0 opened, 1 the price or the block shown, 2 refused (the text pulses).
    Q_INVOKABLE int rebrandingButtonClick();
    /// The rebranding page asks for its logo grid and back.
    Q_INVOKABLE void openLogoGrid();
    Q_INVOKABLE void closeLogoGrid();
    /// One level back; false at the list, where the app closes.
    Q_INVOKABLE bool back();

Q_SIGNALS:
    void levelChanged();
    /// The ranking's rows differ from those last shown: the list builds its rows afresh only then.
    void rowsChanged();
    void listChanged();
    void totalsChanged();
    void cardChanged();
    void listsChanged();
    /// The purchase panel and the rebranding page fill themselves when these are raised.
    void buyPanelOpened(const QString& companyKey);
    void rebrandingOpened();
    /// The rebranding button's hint is over: its text comes back.
    void rebrandingHintEnded();

private:
    void SetLevel(Level level);
    void UpdateList();
    void UpdateTotalGraphs();
    void ShowCompanyInfo();
    void RestoreRebrandingText();
    std::int64_t PlayerValue() const;
    Company PlayerRecord() const;
    /// The shown company as it stands now: the rival afresh from the directory, the player's record made anew.
    std::optional<Company> ShownCompany() const;

    int _level = List;
    std::vector<Company> _rowCompanies;
    std::vector<bool> _rowPlayer;
    QVariantList _rows;
    QVariantList _totalValues;
    QVariantList _totalRevenues;
    QString _totalValueText;
    QString _totalRevenueText;
    QVariantMap _summary;
    int _totalsYear = -1;
    int _totalsMonth = -1;
    bool _cardPlayer = false;
    std::string _cardKey;
    Company _card;
    QString _cardSubtitle;
    QString _cardState;
    QVariantList _cardChart;
    bool _cardHasRevenue = false;
    bool _showBuy = false;
    bool _showOwned = false;
    bool _showGames = false;
    bool _showPlatforms = false;
    bool _showNews = false;
    QString _buyText;
    bool _buyClicked = false;
    QString _rebrandingText;
    bool _rebrandingClicked = false;
    QString _sellText;
    bool _confirmingSale = false;
    QVariantList _games;
    QVariantList _platforms;
    QString _newsText;
    bool _open = false;
    std::vector<sigc::connection> _connections;
};

} // namespace brannoch
