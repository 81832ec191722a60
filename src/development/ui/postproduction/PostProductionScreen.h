/*
 * Declares the QML face of post-production, where almost every property shares the one changed()
 * signal. Only the four tile lists and the connections are stored; the other getters ask the stage
 * or the finances on each read, so they need no copy to be kept in step. Input goes the other way
 * through the invokables.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

/// The post-production screen: four groups of option tiles, the localisation budget with the market it reaches,
/// and the totals in money, days and weekly fees. A tile is a map with "title", "detail", "unlocked" and "selected".
class PostProductionScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList sounds READ sounds NOTIFY changed)
    Q_PROPERTY(QVariantList anticheats READ anticheats NOTIFY changed)
    Q_PROPERTY(QVariantList multiplayers READ multiplayers NOTIFY changed)
    Q_PROPERTY(QVariantList clouds READ clouds NOTIFY changed)
    Q_PROPERTY(bool localizationUnlocked READ localizationUnlocked NOTIFY changed)
    Q_PROPERTY(qreal localizationMoney READ localizationMoney NOTIFY changed)
    Q_PROPERTY(qreal localizationTime READ localizationTime NOTIFY changed)
    Q_PROPERTY(QString localizationMoneyText READ localizationMoneyText NOTIFY changed)
    Q_PROPERTY(QString localizationTimeText READ localizationTimeText NOTIFY changed)
    Q_PROPERTY(qreal reach READ reach NOTIFY changed)
    Q_PROPERTY(QString reachText READ reachText NOTIFY changed)
    Q_PROPERTY(qint64 money READ money NOTIFY changed)
    Q_PROPERTY(qint64 moneyBefore READ moneyBefore NOTIFY changed)
    Q_PROPERTY(QString moneyFormat READ moneyFormat NOTIFY changed)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY changed)
    Q_PROPERTY(qreal moneyBar READ moneyBar NOTIFY changed)
    Q_PROPERTY(int days READ days NOTIFY changed)
    Q_PROPERTY(int daysBefore READ daysBefore NOTIFY changed)
    Q_PROPERTY(QString daysFormat READ daysFormat CONSTANT)
    Q_PROPERTY(qreal daysBar READ daysBar NOTIFY changed)
    Q_PROPERTY(qint64 fee READ fee NOTIFY changed)
    Q_PROPERTY(bool hasFee READ hasFee NOTIFY changed)
    Q_PROPERTY(qint64 feeBefore READ feeBefore NOTIFY changed)
    Q_PROPERTY(QString feeFormat READ feeFormat CONSTANT)
    Q_PROPERTY(bool canAfford READ canAfford NOTIFY changed)

public:
    explicit PostProductionScreen(QObject* parent = nullptr);
    ~PostProductionScreen() override;

    QVariantList sounds() const { return _sounds; }
    QVariantList anticheats() const { return _anticheats; }
    QVariantList multiplayers() const { return _multiplayers; }
    QVariantList clouds() const { return _clouds; }
    bool localizationUnlocked() const;
    // The share of the money slider in use, the inverse of what setLocalization takes; 0 without a
    // stage.
    qreal localizationMoney() const;
    qreal localizationTime() const;
    QString localizationMoneyText() const;
    QString localizationTimeText() const;
    qreal reach() const;
    QString reachText() const;
    qint64 money() const;
    // Comes from the stage's ShownBefore totals, where money() reads Shown, so the page has both
    // ends of a change.
    qint64 moneyBefore() const;
    QString moneyFormat() const;
    QString balanceText() const;
    qreal moneyBar() const;
    int days() const;
    int daysBefore() const;
    // Bound as CONSTANT, so changed() does not make QML read it again; the same holds for
    // feeFormat.
    QString daysFormat() const;
    qreal daysBar() const;
    qint64 fee() const;
    // Follows fee(), so it is false without a stage as well as for a total of zero.
    bool hasFee() const { return fee() > 0; }
    qint64 feeBefore() const;
    QString feeFormat() const;
    bool canAfford() const;

    /// The screen came to the front.
    Q_INVOKABLE void opened();
    /// Group 0 sound, 1 anti-cheat, 2 multiplayer, 3 cloud.
    Q_INVOKABLE void clickTile(int group, int index);
    /// Both sliders, each 0 to 1.
    Q_INVOKABLE void setLocalization(qreal money, qreal time);
    /// False when refused (the page then shows the refusal on the money label).
    Q_INVOKABLE bool confirm();

Q_SIGNALS:
    // A getter's new value reaches the page only through this signal.
    void changed();
    // Relays the stage's wish to be shown, after a Refresh. The screen does not open anything
    // itself.
    void showRequested();
    void closeRequested();

private:
    // Rebuilds the four lists if there is a stage, then emits changed() in either case.
    void Refresh();

    // Filled by Refresh alone and empty until it first finds a stage. Each position doubles as the
    // index for clickTile.
    QVariantList _sounds;
    QVariantList _anticheats;
    QVariantList _multiplayers;
    QVariantList _clouds;
    // Holds the stage's and the finances' connections for the destructor to cut; a new
    // subscription that captures this belongs here too.
    std::vector<sigc::connection> _connections;
};

} // namespace brannoch
