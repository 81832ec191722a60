#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <cstdint>
#include <functional>
#include <sigc++/connection.h>
#include <string>
#include <vector>

namespace brannoch {

struct LevelProgress;

/// What the release ceremonies of a game and of a console share: they come to the front and leave when their
/// rules ask, count their results in, deal the four reviews with the total's stars after them, list the rating's
/// analysis and play their sounds on the interface's time. Each ceremony's screen adds its own pages.
class CeremonyScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each ceremony has a screen of its own.")
    Q_PROPERTY(QVariant aspects READ aspects NOTIFY changed)
    Q_PROPERTY(QVariant characterRow READ characterRow NOTIFY changed)
    Q_PROPERTY(QVariantList reviews READ reviews NOTIFY changed)
    Q_PROPERTY(qreal starsDelay READ starsDelay NOTIFY changed)
    Q_PROPERTY(qreal ratingPitch READ ratingPitch NOTIFY changed)
    Q_PROPERTY(int analysisSection READ analysisSection NOTIFY changed)
    Q_PROPERTY(QVariantList analysisRows READ analysisRows NOTIFY changed)
    Q_PROPERTY(qreal rating READ rating NOTIFY changed)
    Q_PROPERTY(QString ratingText READ ratingText NOTIFY changed)
    Q_PROPERTY(QString ratingSound READ ratingSound NOTIFY changed)
    Q_PROPERTY(bool ratingShown READ ratingShown NOTIFY changed)

public:
    ~CeremonyScreen() override;

    QVariant aspects() const { return _aspects; }
    QVariant characterRow() const { return _characterRow; }
    QVariantList reviews() const { return _reviews; }
    qreal starsDelay() const { return _starsDelay; }
    qreal ratingPitch() const { return _ratingPitch; }
    int analysisSection() const { return _analysisSection; }
    QVariantList analysisRows() const { return _analysisRows; }

    /// The rating of the release, its total's text and sound, and whether the reviews have dealt it yet.
    virtual qreal rating() const = 0;
    virtual QString ratingText() const = 0;
    virtual QString ratingSound() const = 0;
    virtual bool ratingShown() const = 0;

    /// The reviews page's ways on: to the rating's analysis and back, the analysis's section, and past the rating.
    Q_INVOKABLE virtual bool openAnalysis() = 0;
    Q_INVOKABLE virtual bool closeAnalysis() = 0;
    Q_INVOKABLE virtual void selectAnalysisSection(int section) = 0;
    Q_INVOKABLE virtual bool closeRating() = 0;

    /// Plays a sound of the ceremony after `delay` seconds of the interface's time; "success" also gives its haptic.
    Q_INVOKABLE void soundAfter(const QString& key, qreal delay, qreal pitch = 1, qreal volume = 1);

    /// "Total: 7.5 / 10".
    static QString TotalText(float rating);
    /// A level row as the pages' `LevelRow` draws it.
    static QVariantMap LevelRowOf(const std::string& title, const std::string& icon, const LevelProgress& progress);

Q_SIGNALS:
    void changed();
    void showRequested();
    void closeRequested();

protected:
    explicit CeremonyScreen(QObject* parent);

    /// Opens and closes the ceremony's stage when its rules ask; nothing while the scene has no ceremony.
    template <typename Ceremony> void Follow(Ceremony& ceremony)
    {
        _links.push_back(ceremony.onOpenRequested.connect([this] { Q_EMIT showRequested(); }));
        _links.push_back(ceremony.onCloseRequested.connect([this] { Q_EMIT closeRequested(); }));
    }

    /// Runs `action` under a guard that names `what` after `seconds` of the interface's time, unless the screen has
    /// gone, and then redraws the pages.
    void After(float seconds, const char* what, std::function<void()> action);

    /// The technology and design results, counted in by the aspects page.
    template <typename Result> static QVariantMap ResultsOf(const Result& result)
    {
        QVariantMap map;
        map["technology"] = result.technology;
        map["design"] = result.design;
        map["technologyShare"] = result.technologyShare;
        map["designShare"] = result.designShare;
        map["technologyBonus"] = QString::fromStdString(result.technologyBonus);
        map["designBonus"] = QString::fromStdString(result.designBonus);
        map["technologyFormat"] = QString::fromStdString(Technology());
        map["designFormat"] = QString::fromStdString(Design());
        return map;
    }

    /// Deals the four reviews, each with its moment, and sets the total's stars to start after the last card.
    void DealReviews(const std::array<std::int32_t, 4>& scores, const std::array<std::string, 4>& reviews);

    /// The analysis of the section chosen, from rows with a text and perhaps a bar.
    template <typename Rows> void ListAnalysis(const Rows& rows)
    {
        _analysisRows.clear();
        for (const auto& row : rows)
            _analysisRows.push_back(AnalysisRow(row.text, row.hasBar, row.bar));
    }
    /// Chooses the analysis section, 0 or 1.
    void ChooseSection(int section);

    QVariantMap _aspects;
    QVariantMap _characterRow;

private:
    static std::string Technology();
    static std::string Design();
    static QVariantMap AnalysisRow(const std::string& text, bool hasBar, float bar);

    QVariantList _reviews;
    qreal _starsDelay = 0;
    qreal _ratingPitch = 1;
    int _analysisSection = 0;
    QVariantList _analysisRows;
    std::vector<sigc::connection> _links;
};

} // namespace brannoch
