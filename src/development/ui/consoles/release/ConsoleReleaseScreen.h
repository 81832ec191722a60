#pragma once

#include "development/ui/release/CeremonyScreen.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// The release ceremony of a finished console: its technology and design against the studio's best with the
/// character's level, then copies and price, the four reviews with the rating, and the rating's analysis. The page
/// shown is `page`: 0 closed, 2 aspects, 3 copies and price, 4 reviews, 5 analysis.
class ConsoleReleaseScreen : public brannoch::CeremonyScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int page READ page NOTIFY changed)
    Q_PROPERTY(QString consoleTitle READ consoleTitle NOTIFY changed)
    Q_PROPERTY(bool portable READ portable NOTIFY changed)
    /// The console's picture, as the console picture takes its layers.
    Q_PROPERTY(QVariantList pictureLayers READ pictureLayers NOTIFY changed)
    Q_PROPERTY(bool hasCharacter READ hasCharacter NOTIFY changed)
    Q_PROPERTY(QString copiesText READ copiesText NOTIFY changed)
    Q_PROPERTY(QString priceText READ priceText NOTIFY changed)
    Q_PROPERTY(bool noCopies READ noCopies NOTIFY changed)
    /// Where the two sliders (0 to 1) stand when the page opens.
    Q_PROPERTY(qreal copiesStart READ copiesStart CONSTANT)
    Q_PROPERTY(qreal priceStart READ priceStart CONSTANT)

public:
    explicit ConsoleReleaseScreen(QObject* parent = nullptr);

    int page() const;
    QString consoleTitle() const;
    bool portable() const;
    QVariantList pictureLayers() const { return _pictureLayers; }
    bool hasCharacter() const;
    QString copiesText() const;
    QString priceText() const;
    bool noCopies() const;
    qreal rating() const override;
    QString ratingText() const override;
    QString ratingSound() const override;
    bool ratingShown() const override;
    static qreal copiesStart();
    static qreal priceStart();
    /// A slider's position (0 to 1) as a share of the balance in percent, or as a multiple of the cost.
    static float CopiesValue(qreal position);
    static float PriceValue(qreal position);

    /// The card's release button: queues the ceremony of the finished console.
    Q_INVOKABLE bool release();
    /// The ceremony came to the front.
    Q_INVOKABLE void opened();
    /// The aspects page's continue, with the sliders' positions as they stand.
    Q_INVOKABLE bool aspectsContinue(qreal copies, qreal price);
    Q_INVOKABLE void copiesMoved(qreal value);
    Q_INVOKABLE void priceMoved(qreal value);
    Q_INVOKABLE bool confirm();
    bool openAnalysis() override;
    bool closeAnalysis() override;
    void selectAnalysisSection(int section) override;
    bool closeRating() override;

private:
    void FillRating();
    void FillAnalysis();

    QVariantList _pictureLayers;
};

} // namespace brannoch
