#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

/// The prototype's decision: first, when the studio has researched any, how far to push the incremental features;
/// then the prototyping features of the game, one category at a time, within the slots, with the days, the money
/// and the range the set's compatibility may end in. Its confirm pays and starts the prototype.
class PrototypingSelectionScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool incrementalShown READ incrementalShown NOTIFY changed)
    Q_PROPERTY(QVariantList incrementalRows READ incrementalRows NOTIFY changed)
    Q_PROPERTY(QVariantList incrementalTotals READ incrementalTotals NOTIFY changed)
    Q_PROPERTY(QString incrementalTime READ incrementalTime NOTIFY changed)
    Q_PROPERTY(QString incrementalCost READ incrementalCost NOTIFY changed)
    Q_PROPERTY(qreal incrementalTimeBar READ incrementalTimeBar NOTIFY changed)
    Q_PROPERTY(qreal incrementalCostBar READ incrementalCostBar NOTIFY changed)
    Q_PROPERTY(QVariantList categories READ categories CONSTANT)
    Q_PROPERTY(int category READ category NOTIFY changed)
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    Q_PROPERTY(int expansionSlots READ expansionSlots NOTIFY changed)
    Q_PROPERTY(int days READ days NOTIFY changed)
    Q_PROPERTY(double money READ money NOTIFY changed)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY changed)
    Q_PROPERTY(qreal daysBar READ daysBar NOTIFY changed)
    Q_PROPERTY(qreal moneyBar READ moneyBar NOTIFY changed)
    Q_PROPERTY(bool confirmReady READ confirmReady NOTIFY changed)
    Q_PROPERTY(bool backVisible READ backVisible NOTIFY changed)
    Q_PROPERTY(QString rangeText READ rangeText NOTIFY changed)
    Q_PROPERTY(qreal rangeMaskWidth READ rangeMaskWidth NOTIFY changed)
    Q_PROPERTY(qreal rangeMaskX READ rangeMaskX NOTIFY changed)
    Q_PROPERTY(qreal rangeFillX READ rangeFillX NOTIFY changed)
    Q_PROPERTY(QString gameTitle READ gameTitle NOTIFY changed)
    Q_PROPERTY(QString gameGenres READ gameGenres NOTIFY changed)
    Q_PROPERTY(QString gameLogo READ gameLogo NOTIFY changed)
    Q_PROPERTY(QVariantList gameThemes READ gameThemes NOTIFY changed)
    Q_PROPERTY(QVariantList gameGenreTiles READ gameGenreTiles NOTIFY changed)

public:
    explicit PrototypingSelectionScreen(QObject* parent = nullptr);
    ~PrototypingSelectionScreen() override;

    bool incrementalShown() const;
    QVariantList incrementalRows() const;
    QVariantList incrementalTotals() const;
    QString incrementalTime() const;
    QString incrementalCost() const;
    qreal incrementalTimeBar() const;
    qreal incrementalCostBar() const;
    QVariantList categories() const;
    int category() const;
    QVariantList tiles() const;
    QString countText() const;
    int expansionSlots() const;
    int days() const;
    double money() const;
    /// The balance in whole thousands, with separators.
    QString balanceText() const;
    qreal daysBar() const;
    qreal moneyBar() const;
    bool confirmReady() const;
    bool backVisible() const;
    QString rangeText() const;
    qreal rangeMaskWidth() const;
    qreal rangeMaskX() const;
    qreal rangeFillX() const;
    QString gameTitle() const;
    QString gameGenres() const;
    /// The game's logo as the logo image draws it.
    QString gameLogo() const;
    /// The game's themes and genres as the new-game app's tiles show them: one or two each, blanks left out.
    QVariantList gameThemes() const;
    QVariantList gameGenreTiles() const;

    /// The screen is in front: a fresh choice.
    Q_INVOKABLE void open();
    Q_INVOKABLE void selectCategory(int index);
    /// A tile's click; false when the choice was refused (the count pulses).
    Q_INVOKABLE bool click(int index);
    /// 0 confirmed, 1 too few features (the count pulses), 2 too expensive (the money pulses), -1 failed.
    Q_INVOKABLE int confirm();
    Q_INVOKABLE void back();
    /// An incremental row's buttons: one level down (-1) or up (+1).
    Q_INVOKABLE void stepLevel(int row, int direction);
    Q_INVOKABLE void setLevel(int row, qreal value);
    Q_INVOKABLE void confirmIncremental();

Q_SIGNALS:
    void changed();
    /// The day asks for the screen: it queues itself.
    void queued();
    /// The confirm has started the prototype.
    void finished();

private:
    std::vector<sigc::connection> _links;
};

} // namespace brannoch
