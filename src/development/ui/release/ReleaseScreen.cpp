#include "ReleaseScreen.h"

#include "core/random/GlobalRandom.h"
#include "core/sprites/RuntimeSpritesController.h"
#include "core/text/LanguageController.h"
#include "development/release/RatingReview.h"
#include "development/release/ReleaseStageController.h"
#include "interface/audio/AudioController.h"
#include "interface/audio/Feedback.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"
#include "platform/time/Tweener.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace brannoch {

namespace {
using Release = ReleaseStageController;

bool Live()
{
    return Release::Exists();
}

QVariantMap LevelRow(const std::string& title, const std::string& icon, const LevelProgress& progress)
{
    QVariantMap row;
    row["title"] = Q(title);
    row["icon"] = Q(icon);
    row["startFraction"] = progress.StartFraction();
    row["endFraction"] = progress.EndFraction();
    row["levelUp"] = progress.LevelUp();
    row["startText"] = Q(progress.StartText());
    row["finalText"] = Q(progress.FinalText());
    return row;
}

const char* const AspectKeys[] = { "gameplay", "visuals", "narrative", "polish" };
} // namespace

ReleaseScreen::ReleaseScreen(QObject* parent)
    : QObject(parent)
{
    if (!Live())
        return;
    Release& release = Release::Instance();
    _connections.push_back(release.onOpenRequested.connect([this] { Q_EMIT showRequested(); }));
    _connections.push_back(release.onCloseRequested.connect([this] { Q_EMIT closeRequested(); }));
}

ReleaseScreen::~ReleaseScreen()
{
    Tweener::Instance().Kill(this);
    for (sigc::connection& connection : _connections)
        connection.disconnect();
}

void ReleaseScreen::After(float seconds, void (*action)())
{
    Tweener::Instance().Delay(this, seconds, [this, action] {
        Guarded("release timing", [action] {
            if (Live())
                action();
        });
        Q_EMIT changed();
    });
}

int ReleaseScreen::page() const
{
    return Live() ? static_cast<int>(Release::Instance().CurrentPage()) : 0;
}

QString ReleaseScreen::gameTitle() const
{
    return Live() ? Q(Release::Instance().CurrentGame().title) : QString();
}

QString ReleaseScreen::developer() const
{
    std::string text;
    Guarded("release developer", [&text] {
        if (Live())
            text = Release::Instance().TitleAndDeveloper();
    });
    return Q(text);
}

QString ReleaseScreen::themeSprite() const
{
    if (!Live() || Release::Instance().CurrentGame().themes.empty())
        return {};
    return Q("theme." + Release::Instance().CurrentGame().themes[0]);
}

QString ReleaseScreen::logo() const
{
    return Live() ? Q(Release::Instance().CurrentGame().logo) : QString();
}

QString ReleaseScreen::recommendedText() const
{
    return Live() ? Q(Release::Instance().RecommendedPriceText()) : QString();
}

QString ReleaseScreen::multiplierText() const
{
    return Live() ? Q(Release::Instance().GetExperience().text) : QString();
}

bool ReleaseScreen::progressShown() const
{
    return Live() && Release::Instance().ProgressShown();
}

qreal ReleaseScreen::rating() const
{
    return Live() ? Release::Instance().Rating().rating : 0;
}

QString ReleaseScreen::ratingText() const
{
    return Live()
        ? Q(fmt::format("{}: {} / 10", Cap("total"), Release::ShortRating(Release::Instance().Rating().rating)))
        : QString();
}

QString ReleaseScreen::ratingSound() const
{
    return Live() ? Q(Release::RatingSoundKey(Release::Instance().Rating().rating)) : QString();
}

bool ReleaseScreen::ratingShown() const
{
    return Live() && Release::Instance().RatingShown();
}

qreal ReleaseScreen::totalPoints() const
{
    qreal total = 0;
    Guarded("release total", [&total] {
        if (Live())
            total = Release::Instance().TotalPoints();
    });
    return total;
}

void ReleaseScreen::Refresh()
{
    Q_EMIT changed();
}

void ReleaseScreen::opened()
{
    _previewPicture.clear();
    _previewIsText = false;
    _previewText.clear();
    Guarded("release opening", [this] {
        if (!Live())
            return;
        Release::Instance().Opened();
        const auto preview = RuntimeSpritesController::SetGamePreview(
            Release::Instance().PreviewKey(), Release::Instance().CurrentGame().title);
        _previewIsText = preview.isText;
        _previewText = Q(preview.caption);
        if (preview.picture)
            _previewPicture = Q(Release::Instance().PreviewKey());
    });
    Refresh();
}

bool ReleaseScreen::previewContinue()
{
    bool done = false;
    Guarded("release results", [this, &done] {
        if (!Live() || !Release::Instance().PreviewContinueButtonClick())
            return;
        const Release::AspectsResult& result = Release::Instance().Aspects();
        QVariantMap map;
        map["technology"] = result.technology;
        map["design"] = result.design;
        map["technologyShare"] = result.technologyShare;
        map["designShare"] = result.designShare;
        map["technologyBonus"] = Q(result.technologyBonus);
        map["designBonus"] = Q(result.designBonus);
        map["technologyFormat"] = Q(Cap("technology") + ": {0}");
        map["designFormat"] = Q(Cap("design") + ": {0}");
        QVariantList shares;
        QVariantList best;
        QVariantList names;
        for (std::size_t i = 0; i < 4; ++i) {
            shares.push_back(result.aspectShares[i]);
            best.push_back(result.aspectBest[i]);
            names.push_back(Q(Cap(AspectKeys[i])));
        }
        map["aspectShares"] = shares;
        map["aspectBest"] = best;
        map["aspectNames"] = names;
        _aspects = map;
        done = true;
    });
    Refresh();
    return done;
}

bool ReleaseScreen::aspectsContinue()
{
    bool done = false;
    Guarded("release price", [&done] { done = Live() && Release::Instance().GameAspectsContinueButtonClick(); });
    Refresh();
    return done;
}

qreal ReleaseScreen::SliderShare(qreal slider)
{
    return Release::MinPriceShare + std::clamp(slider, 0.0, 1.0) * (Release::MaxPriceShare - Release::MinPriceShare);
}

QString ReleaseScreen::priceLabel(qreal slider) const
{
    std::string text;
    Guarded("release price label", [&text, slider] {
        if (Live())
            text = Release::Instance().PriceText(static_cast<float>(SliderShare(slider)));
    });
    return Q(text);
}

bool ReleaseScreen::priceConfirm(qreal slider)
{
    bool done = false;
    Guarded("release experience", [this, &done, slider] {
        if (!Live() || !Release::Instance().PriceConfirmClick(static_cast<float>(SliderShare(slider))))
            return;
        FillExperience();
        done = true;
    });
    if (done) {
        // The continue waits until every row has run: one second for each feature
        // after the graphics.
        const auto features = static_cast<float>(_featureRows.size() - 1);
        After(features + 1 + 2.5f, [] { Release::Instance().ProgressAnimationsEnded(); });
    }
    Refresh();
    return done;
}

void ReleaseScreen::FillExperience()
{
    const Release::Experience& experience = Release::Instance().GetExperience();
    _featureRows.clear();
    for (const Release::FeatureGain& gain : experience.features) {
        // The studio's own feature level row draws these from their keys and levels.
        QVariantMap levels;
        levels["key"] = Q(gain.key);
        levels["graphics"] = gain.graphicsTechnology;
        levels["start"] = gain.progress.start;
        levels["end"] = gain.progress.end;
        _featureRows.push_back(levels);
    }
    _characterRow = LevelRow(experience.characterName, "person", experience.character);
}

bool ReleaseScreen::progressContinue()
{
    bool done = false;
    Guarded("release rating", [this, &done] {
        if (!Live() || !Release::Instance().ProgressContinueClick())
            return;
        FillRating();
        done = true;
    });
    if (done) {
        const auto stars = static_cast<float>(std::ceil(Release::Instance().Rating().rating));
        After(static_cast<float>(_starsDelay) + stars * 0.2f + 0.35f,
            [] { Release::Instance().RatingAnimationsEnded(); });
    }
    Refresh();
    return done;
}

void ReleaseScreen::FillRating()
{
    const Release::RatingResult& result = Release::Instance().Rating();
    const std::array<float, 4> starts = RatingReview::CardStarts(result.scores);
    _reviews.clear();
    for (std::size_t i = 0; i < 4; ++i) {
        QVariantMap card;
        card["score"] = result.scores[i];
        card["text"] = Q(result.reviews[i]);
        card["nickname"] = Q(RatingReview::GenerateNickname());
        card["start"] = starts[i];
        _reviews.push_back(card);
    }
    // The total shows after the last card, and its stars start a fifth of a
    // second later.
    _starsDelay = starts[3] + RatingReview::Duration(result.scores[3]) + 0.2f;
}

bool ReleaseScreen::openAnalysis()
{
    bool done = false;
    Guarded("release analysis", [this, &done] {
        if (!Live() || !Release::Instance().OpenRatingAnalysis())
            return;
        FillAnalysis();
        done = true;
    });
    Refresh();
    return done;
}

bool ReleaseScreen::closeAnalysis()
{
    bool done = false;
    Guarded("release analysis", [&done] { done = Live() && Release::Instance().CloseRatingAnalysis(); });
    Refresh();
    return done;
}

void ReleaseScreen::selectAnalysisSection(int section)
{
    _analysisSection = std::clamp(section, 0, 1);
    Guarded("release analysis", [this] {
        if (Live())
            FillAnalysis();
    });
    Refresh();
}

void ReleaseScreen::FillAnalysis()
{
    _analysisRows.clear();
    for (const Release::AnalysisRow& row : Release::Instance().RatingAnalysisRows(_analysisSection)) {
        QVariantMap map;
        map["text"] = Q(row.text);
        map["hasBar"] = row.hasBar;
        map["bar"] = row.bar;
        _analysisRows.push_back(map);
    }
}

bool ReleaseScreen::closeRating()
{
    bool done = false;
    Guarded("release categories", [this, &done] {
        if (!Live() || !Release::Instance().CloseRatingClick())
            return;
        FillCategories();
        done = true;
    });
    Refresh();
    return done;
}

void ReleaseScreen::FillCategories()
{
    _categories.clear();
    for (const Release::CategoryRow& row : Release::Instance().Categories()) {
        QVariantMap map;
        const std::string name = Cap(row.key);
        const float share = row.maxPoints > 0 ? row.points / row.maxPoints : 0.0f;
        map["key"] = Q(row.key);
        map["bar"] = std::clamp(share, 0.0f, 1.0f);
        map["points"] = row.points;
        map["startText"] = Q(fmt::format("{}: 0 / {} (0%)", name, row.maxPoints));
        map["format"] = Q(fmt::format("{}: {{0:F2}} / {}", name, row.maxPoints));
        map["percent"] = share * 100;
        _categories.push_back(map);
    }
    _chartShares.clear();
    for (const float share : Release::Instance().ChartShares())
        _chartShares.push_back(share);
}

QString ReleaseScreen::categoryInfo(const QString& key) const
{
    return Q(Cap("rating_category_info." + key.toStdString()));
}

bool ReleaseScreen::closeCategories()
{
    bool done = false;
    Guarded("release", [&done] { done = Live() && Release::Instance().CloseRatingCategories(); });
    Refresh();
    return done;
}

void ReleaseScreen::soundAfter(const QString& key, qreal delay, qreal pitch, qreal volume)
{
    const std::string sound = key.toStdString();
    Tweener::Instance().Delay(this, static_cast<float>(delay), [sound, pitch, volume] {
        if (sound == "success")
            Feedback::Success();
        else
            AudioController::PlaySound(sound, static_cast<float>(pitch), static_cast<float>(volume));
    });
}

} // namespace brannoch
