#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

/// The release ceremony of a finished game, page by page: preview, results,
/// price, experience, reviews (with the rating analysis) and the rating's
/// categories. The page shown is `page`: 0 closed, 2 preview, 3 results, 4
/// price, 5 experience, 6 reviews, 7 analysis, 8 categories. Rows are maps the
/// pages lay out.
class ReleaseScreen : public QObject {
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
    Q_PROPERTY(QVariant aspects READ aspects NOTIFY changed)
    Q_PROPERTY(QString recommendedText READ recommendedText NOTIFY changed)
    Q_PROPERTY(QString multiplierText READ multiplierText NOTIFY changed)
    Q_PROPERTY(QVariantList featureRows READ featureRows NOTIFY changed)
    Q_PROPERTY(QVariant characterRow READ characterRow NOTIFY changed)
    Q_PROPERTY(bool progressShown READ progressShown NOTIFY changed)
    Q_PROPERTY(QVariantList reviews READ reviews NOTIFY changed)
    Q_PROPERTY(qreal rating READ rating NOTIFY changed)
    Q_PROPERTY(QString ratingText READ ratingText NOTIFY changed)
    Q_PROPERTY(QString ratingSound READ ratingSound NOTIFY changed)
    Q_PROPERTY(qreal starsDelay READ starsDelay NOTIFY changed)
    Q_PROPERTY(bool ratingShown READ ratingShown NOTIFY changed)
    Q_PROPERTY(int analysisSection READ analysisSection NOTIFY changed)
    Q_PROPERTY(QVariantList analysisRows READ analysisRows NOTIFY changed)
    Q_PROPERTY(QVariantList categories READ categories NOTIFY changed)
    Q_PROPERTY(QVariantList chartShares READ chartShares NOTIFY changed)
    Q_PROPERTY(qreal totalPoints READ totalPoints NOTIFY changed)

public:
    explicit ReleaseScreen(QObject* parent = nullptr);
    ~ReleaseScreen() override;

    int page() const;
    QString gameTitle() const;
    QString developer() const;
    QString themeSprite() const;
    QString previewPicture() const { return _previewPicture; }
    bool previewIsText() const { return _previewIsText; }
    QString previewText() const { return _previewText; }
    QString logo() const;
    QVariant aspects() const { return _aspects; }
    QString recommendedText() const;
    QString multiplierText() const;
    QVariantList featureRows() const { return _featureRows; }
    QVariant characterRow() const { return _characterRow; }
    bool progressShown() const;
    QVariantList reviews() const { return _reviews; }
    qreal rating() const;
    QString ratingText() const;
    QString ratingSound() const;
    qreal starsDelay() const { return _starsDelay; }
    bool ratingShown() const;
    int analysisSection() const { return _analysisSection; }
    QVariantList analysisRows() const { return _analysisRows; }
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
    Q_INVOKABLE bool openAnalysis();
    Q_INVOKABLE bool closeAnalysis();
    Q_INVOKABLE void selectAnalysisSection(int section);
    Q_INVOKABLE bool closeRating();
    Q_INVOKABLE QString categoryInfo(const QString& key) const;
    Q_INVOKABLE bool closeCategories();
    /// Plays a sound of the ceremony after `delay` seconds of the interface's time; "success" also gives its haptic.
    Q_INVOKABLE void soundAfter(const QString& key, qreal delay, qreal pitch = 1, qreal volume = 1);

    /// The price slider's position for a share of the recommended price.
    static qreal SliderShare(qreal slider);

Q_SIGNALS:
    void changed();
    void showRequested();
    void closeRequested();

private:
    void Refresh();
    void FillExperience();
    void FillRating();
    void FillAnalysis();
    void FillCategories();
    /// Runs `action` after `seconds` of the interface's time, unless the screen
    /// has gone.
    void After(float seconds, void (*action)());

    QString _previewPicture;
    bool _previewIsText = false;
    QString _previewText;
    QVariantMap _aspects;
    QVariantList _featureRows;
    QVariantMap _characterRow;
    QVariantList _reviews;
    qreal _starsDelay = 0;
    int _analysisSection = 0;
    QVariantList _analysisRows;
    QVariantList _categories;
    QVariantList _chartShares;
    std::vector<sigc::connection> _connections;
};

} // namespace brannoch
