#pragma once

#include "development/ui/release/CeremonyScreen.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// The release ceremony of a finished game, page by page: preview, results,
/// price, experience, reviews (with the rating analysis) and the rating's
/// categories. The page shown is `page`: 0 closed, 2 preview, 3 results, 4
/// price, 5 experience, 6 reviews, 7 analysis, 8 categories. Rows are maps the
/// pages lay out.
class ReleaseScreen : public brannoch::CeremonyScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int page READ page NOTIFY changed)
    Q_PROPERTY(QString gameTitle READ gameTitle NOTIFY changed)
    Q_PROPERTY(QString developer READ developer NOTIFY changed)
    Q_PROPERTY(QString themeSprite READ themeSprite NOTIFY changed)
    /// The game's preview: the key of its picture (empty when there is none), or the text screen of a text game.
    Q_PROPERTY(QString previewPicture READ previewPicture NOTIFY changed)
    Q_PROPERTY(bool previewIsText READ previewIsText NOTIFY changed)
    Q_PROPERTY(QString previewText READ previewText NOTIFY changed)
    Q_PROPERTY(QString logo READ logo NOTIFY changed)
    Q_PROPERTY(QString recommendedText READ recommendedText NOTIFY changed)
    Q_PROPERTY(QString multiplierText READ multiplierText NOTIFY changed)
    Q_PROPERTY(QVariantList featureRows READ featureRows NOTIFY changed)
    Q_PROPERTY(bool progressShown READ progressShown NOTIFY changed)
    Q_PROPERTY(QVariantList categories READ categories NOTIFY changed)
    Q_PROPERTY(QVariantList chartShares READ chartShares NOTIFY changed)
    Q_PROPERTY(qreal totalPoints READ totalPoints NOTIFY changed)

public:
    explicit ReleaseScreen(QObject* parent = nullptr);

    int page() const;
    QString gameTitle() const;
    QString developer() const;
    QString themeSprite() const;
    QString previewPicture() const { return _previewPicture; }
    bool previewIsText() const { return _previewIsText; }
    QString previewText() const { return _previewText; }
    QString logo() const;
    QString recommendedText() const;
    QString multiplierText() const;
    QVariantList featureRows() const { return _featureRows; }
    bool progressShown() const;
    qreal rating() const override;
    QString ratingText() const override;
    QString ratingSound() const override;
    bool ratingShown() const override;
    QVariantList categories() const { return _categories; }
    QVariantList chartShares() const { return _chartShares; }
    qreal totalPoints() const;

    /// The ceremony came to the front.
    Q_INVOKABLE void opened();
    Q_INVOKABLE bool previewContinue();
    Q_INVOKABLE bool aspectsContinue();
    /// The price label for a slider position from 0 to 1 (the middle is the
    /// recommended price).
    Q_INVOKABLE QString priceLabel(qreal slider) const;
    Q_INVOKABLE bool priceConfirm(qreal slider);
    Q_INVOKABLE bool progressContinue();
    bool openAnalysis() override;
    bool closeAnalysis() override;
    void selectAnalysisSection(int section) override;
    bool closeRating() override;
    Q_INVOKABLE QString categoryInfo(const QString& key) const;
    Q_INVOKABLE bool closeCategories();

    /// The price slider's position for a share of the recommended price.
    static qreal SliderShare(qreal slider);

private:
    void Refresh();
    void FillExperience();
    void FillRating();
    void FillAnalysis();
    void FillCategories();

    QString _previewPicture;
    bool _previewIsText = false;
    QString _previewText;
    QVariantList _featureRows;
    QVariantList _categories;
    QVariantList _chartShares;
};

} // namespace brannoch
