/*
 * Shows a page the state of the release ceremony and passes the page's clicks and slider moves on
 * to it. The ceremony singleton holds the current page, the copies, the price and the rating; the
 * getters ask it on each call and fall back to zero, false or empty text when there is none. The
 * page calls opened first, which fills the picture and the aspects, then continues to copies and
 * price, confirms them for the rating, and may open the analysis. Actions emit the change signal
 * even when the ceremony refuses, so the page always reads the true state again.
 */
#include "ConsoleReleaseScreen.h"

#include "ConsoleDesignPreviewController.h"

#include "development/consoles/release/ConsoleReleaseController.h"
#include "development/release/ReleaseStageController.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"

#include <algorithm>

namespace brannoch {

namespace {
using Ceremony = ConsoleReleaseController;

bool Live()
{
    return Ceremony::Exists();
}

} // namespace

ConsoleReleaseScreen::ConsoleReleaseScreen(QObject* parent)
    : CeremonyScreen(parent)
{
    if (Live())
        Follow(Ceremony::Instance());
}

int ConsoleReleaseScreen::page() const
{
    // Without a ceremony the answer is 0, the same number as the page whose value is 0.
    return Live() ? static_cast<int>(Ceremony::Instance().CurrentPage()) : 0;
}

QString ConsoleReleaseScreen::consoleTitle() const
{
    return Live() ? Q(Ceremony::Instance().CurrentConsole().title) : QString();
}

bool ConsoleReleaseScreen::portable() const
{
    return Live() && Ceremony::Instance().CurrentConsole().isPortable;
}

bool ConsoleReleaseScreen::hasCharacter() const
{
    return Live() && Ceremony::Instance().Aspects().hasCharacter;
}

QString ConsoleReleaseScreen::copiesText() const
{
    // Declared outside the guarded block, so a failure or a missing ceremony gives empty text.
    std::string text;
    Guarded("console release copies", [&text] {
        if (Live())
            text = Ceremony::Instance().CopiesText();
    });
    return Q(text);
}

QString ConsoleReleaseScreen::priceText() const
{
    std::string text;
    Guarded("console release price", [&text] {
        if (Live())
            text = Ceremony::Instance().PriceText();
    });
    return Q(text);
}

bool ConsoleReleaseScreen::noCopies() const
{
    // Zero copies count only on the page where they are chosen; on any other page this is false.
    return Live() && Ceremony::Instance().CurrentPage() == Ceremony::Page::CopiesAndPrice
        && Ceremony::Instance().Copies() == 0;
}

qreal ConsoleReleaseScreen::rating() const
{
    return Live() ? Ceremony::Instance().Rating().rating : 0;
}

QString ConsoleReleaseScreen::ratingText() const
{
    return Live() ? TotalText(Ceremony::Instance().Rating().rating) : QString();
}

QString ConsoleReleaseScreen::ratingSound() const
{
    return Live() ? Q(ReleaseStageController::RatingSoundKey(Ceremony::Instance().Rating().rating)) : QString();
}

bool ConsoleReleaseScreen::ratingShown() const
{
    return Live() && Ceremony::Instance().RatingShown();
}

float ConsoleReleaseScreen::CopiesValue(qreal position)
{
    // Maps a position from 0 to 1 linearly onto the ceremony's slider range. Position 0.5 gives
    // the middle between minimum and maximum, and -0.2 is clamped to 0 and so gives the minimum.
    const auto p = static_cast<float>(std::clamp(position, 0.0, 1.0));
    return Ceremony::MinCopiesSlider + p * (Ceremony::MaxCopiesSlider - Ceremony::MinCopiesSlider);
}

float ConsoleReleaseScreen::PriceValue(qreal position)
{
    const auto p = static_cast<float>(std::clamp(position, 0.0, 1.0));
    return Ceremony::MinPriceSlider + p * (Ceremony::MaxPriceSlider - Ceremony::MinPriceSlider);
}

qreal ConsoleReleaseScreen::copiesStart()
{
    // Turns the mapping in CopiesValue round: a default equal to the minimum gives 0, one equal to
    // the maximum gives 1.
    return (Ceremony::DefaultCopiesSlider - Ceremony::MinCopiesSlider)
        / (Ceremony::MaxCopiesSlider - Ceremony::MinCopiesSlider);
}

qreal ConsoleReleaseScreen::priceStart()
{
    return (Ceremony::DefaultPriceSlider - Ceremony::MinPriceSlider)
        / (Ceremony::MaxPriceSlider - Ceremony::MinPriceSlider);
}

bool ConsoleReleaseScreen::release()
{
    bool done = false;
    // The ceremony is asked to release only if it exists; otherwise, or if the call throws, `done`
    // stays false.
    Guarded("console release", [&done] { done = Live() && Ceremony::Instance().ReleaseConsole(); });
    Q_EMIT changed();
    return done;
}

void ConsoleReleaseScreen::opened()
{
    Guarded("console release opening", [this] {
        if (!Live())
            return;
        // Comes before the reads below, so the picture and the aspects are taken from a ceremony
        // that has been told it is open.
        Ceremony::Instance().Opened();
        _pictureLayers = ConsoleDesignPreviewController::Layers(Ceremony::Instance().CurrentConsole());
        const Ceremony::AspectsResult& result = Ceremony::Instance().Aspects();
        _aspects = ResultsOf(result);
        // The row is filled whether or not there is a character; hasCharacter answers that
        // question separately.
        _characterRow = LevelRowOf(result.characterName, "person", result.character);
    });
    Q_EMIT changed();
}

bool ConsoleReleaseScreen::aspectsContinue(qreal copies, qreal price)
{
    bool done = false;
    Guarded("console release copies", [&done, copies, price] {
        // The page passes positions from 0 to 1, while the ceremony works in slider values, so
        // both are converted on the way.
        done = Live() && Ceremony::Instance().ProgressContinueClick(CopiesValue(copies), PriceValue(price));
    });
    Q_EMIT changed();
    return done;
}

void ConsoleReleaseScreen::copiesMoved(qreal value)
{
    Guarded("console release copies", [value] {
        // A move reported on any other page is dropped, so it can't change the number of copies
        // once that page has been left.
        if (Live() && Ceremony::Instance().CurrentPage() == Ceremony::Page::CopiesAndPrice)
            Ceremony::Instance().CopiesSliderChanged(CopiesValue(value));
    });
    Q_EMIT changed();
}

void ConsoleReleaseScreen::priceMoved(qreal value)
{
    Guarded("console release price", [value] {
        if (Live() && Ceremony::Instance().CurrentPage() == Ceremony::Page::CopiesAndPrice)
            Ceremony::Instance().PriceSliderChanged(PriceValue(value));
    });
    Q_EMIT changed();
}

bool ConsoleReleaseScreen::confirm()
{
    bool done = false;
    Guarded("console release rating", [this, &done] {
        // The ceremony has to accept the copies first, because FillRating reads the rating that
        // belongs to the confirmed release.
        if (!Live() || !Ceremony::Instance().CopiesConfirmClick())
            return;
        FillRating();
        done = true;
    });
    if (done) {
        // The wait grows by 0.2 for each animated star, so five stars add 1 to the base delay and
        // the ceremony hears of the end only after the last one.
        const auto stars = static_cast<float>(Ceremony::AnimatedStars(Ceremony::Instance().Rating().rating));
        // The callback captures nothing and checks for the ceremony again, since it may be gone by
        // the time the delay is over.
        After(static_cast<float>(starsDelay()) + stars * 0.2f, "console release rating", [] {
            if (Live())
                Ceremony::Instance().RatingAnimationsEnded();
        });
    }
    Q_EMIT changed();
    return done;
}

void ConsoleReleaseScreen::FillRating()
{
    const Ceremony::RatingResult& result = Ceremony::Instance().Rating();
    DealReviews(result.scores, result.reviews);
}

bool ConsoleReleaseScreen::openAnalysis()
{
    bool done = false;
    Guarded("console release analysis", [this, &done] {
        // The rows are listed only once the ceremony has agreed to open the analysis; a refusal
        // leaves the old rows in place.
        if (!Live() || !Ceremony::Instance().OpenRatingAnalysis())
            return;
        FillAnalysis();
        done = true;
    });
    Q_EMIT changed();
    return done;
}

bool ConsoleReleaseScreen::closeAnalysis()
{
    bool done = false;
    Guarded("console release analysis", [&done] { done = Live() && Ceremony::Instance().CloseRatingAnalysis(); });
    Q_EMIT changed();
    return done;
}

void ConsoleReleaseScreen::selectAnalysisSection(int section)
{
    // The choice comes first because FillAnalysis reads it back through analysisSection. It is
    // made outside the guarded block, so it happens even without a ceremony.
    ChooseSection(section);
    Guarded("console release analysis", [this] {
        if (Live())
            FillAnalysis();
    });
    Q_EMIT changed();
}

void ConsoleReleaseScreen::FillAnalysis()
{
    ListAnalysis(Ceremony::RatingAnalysisRows(analysisSection()));
}

bool ConsoleReleaseScreen::closeRating()
{
    bool done = false;
    // The return value tells the page whether the ceremony accepted the closing click.
    Guarded("console release", [&done] { done = Live() && Ceremony::Instance().CloseRatingClick(); });
    Q_EMIT changed();
    return done;
}

} // namespace brannoch
