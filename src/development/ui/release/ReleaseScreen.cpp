/*
 * Drives the pages of a game's release ceremony on top of ReleaseStageController, which holds the
 * page shown and decides whether a step may go on. The continue, open and close methods ask the
 * controller to advance; on a yes, the steps with rows to show copy them into maps, and Refresh
 * then makes the pages read again. Titles, texts and the rating are read from the controller on
 * each call, while rows and the preview stay as copied until their step runs again. Two steps also
 * start a timer that tells the controller when the page's animations have ended.
 */
#include "ReleaseScreen.h"

#include "core/sprites/RuntimeSpritesController.h"
#include "development/release/ReleaseStageController.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace brannoch {

namespace {
using Release = ReleaseStageController;

// Tested before the controller is used: without one the getters give 0, false or empty values, and
// the steps return false.
bool Live()
{
    return Release::Exists();
}

// The order must follow the indexes of aspectShares and aspectBest, since previewContinue pairs
// the three lists by position.
const char* const AspectKeys[] = { "gameplay", "visuals", "narrative", "polish" };
} // namespace

ReleaseScreen::ReleaseScreen(QObject* parent)
    : CeremonyScreen(parent)
{
    // The links are made only here, so the controller must exist before the screen is built for
    // its open and close requests to arrive.
    if (Live())
        Follow(Release::Instance());
}

int ReleaseScreen::page() const
{
    // The page's number is the enumerator's own value, so reordering the controller's pages would
    // change what the pages see.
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
    // The empty test must come before the first theme is read below; a game without themes gets an
    // empty key.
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
    return Live() ? TotalText(Release::Instance().Rating().rating) : QString();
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
    // Every property names this one signal, so a single emit renews all bindings, whichever step
    // changed them.
    Q_EMIT changed();
}

void ReleaseScreen::opened()
{
    // Cleared ahead of the guarded part, so that the last game's preview does not stay when that
    // part returns early.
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
        // The key is handed on only when there is a picture; otherwise it stays empty, which tells
        // the page to draw none.
        if (preview.picture)
            _previewPicture = Q(Release::Instance().PreviewKey());
    });
    Refresh();
}

bool ReleaseScreen::previewContinue()
{
    bool done = false;
    Guarded("release results", [this, &done] {
        // A refusal leaves the old results in place and returns false to the page.
        if (!Live() || !Release::Instance().PreviewContinueButtonClick())
            return;
        const Release::AspectsResult& result = Release::Instance().Aspects();
        QVariantMap map = ResultsOf(result);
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

// Maps a slider position linearly to a share of the recommended price: 0 gives MinPriceShare, 1
// gives MaxPriceShare and 0.5 the middle of the two. Positions outside 0 to 1 are clamped. The
// label and the confirmation both go through here, so the price shown is the price set.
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
        // Five rows give features = 4 and a wait of 4 + 1 + 2.5 = 7.5 seconds. The controller is
        // tested again when the time is up, as it may have gone meanwhile.
        After(features + 1 + 2.5f, "release timing", [] {
            if (Live())
                Release::Instance().ProgressAnimationsEnded();
        });
    }
    Refresh();
    return done;
}

// Needs a live controller, which priceConfirm has tested, and runs after the price is accepted.
// The rows are cleared first, so a second run does not double them.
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
    _characterRow = LevelRowOf(experience.characterName, "person", experience.character);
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
        // Runs after FillRating, because DealReviews sets the starsDelay used here. A rating of
        // 7.5 rounds up to 8 stars, so the wait is starsDelay + 8 * 0.2 + 0.35, or 1.95 seconds
        // past the stars' start.
        const auto stars = static_cast<float>(std::ceil(Release::Instance().Rating().rating));
        After(static_cast<float>(starsDelay()) + stars * 0.2f + 0.35f, "release timing", [] {
            if (Live())
                Release::Instance().RatingAnimationsEnded();
        });
    }
    Refresh();
    return done;
}

void ReleaseScreen::FillRating()
{
    const Release::RatingResult& result = Release::Instance().Rating();
    DealReviews(result.scores, result.reviews);
}

bool ReleaseScreen::openAnalysis()
{
    bool done = false;
    Guarded("release analysis", [this, &done] {
        if (!Live() || !Release::Instance().OpenRatingAnalysis())
            return;
        // Lists the section chosen last, so reopening the analysis comes back to it.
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
    // The section is stored before the rows are listed, because FillAnalysis reads it back through
    // analysisSection().
    ChooseSection(section);
    Guarded("release analysis", [this] {
        if (Live())
            FillAnalysis();
    });
    Refresh();
}

void ReleaseScreen::FillAnalysis()
{
    ListAnalysis(Release::Instance().RatingAnalysisRows(analysisSection()));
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
        // A category without maximum points counts as share 0 instead of dividing by zero.
        const float share = row.maxPoints > 0 ? row.points / row.maxPoints : 0.0f;
        map["key"] = Q(row.key);
        // Only the bar is held to 0 to 1; the percent below keeps the raw share, so a share of
        // 1.25 fills the bar and reads 125.
        map["bar"] = std::clamp(share, 0.0f, 1.0f);
        map["points"] = row.points;
        map["startText"] = Q(fmt::format("{}: 0 / {} (0%)", name, row.maxPoints));
        // The doubled braces come out as single ones, leaving a placeholder for the page to fill
        // while it counts: with a maximum of 40 the text ends in "{0:F2} / 40".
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

} // namespace brannoch
