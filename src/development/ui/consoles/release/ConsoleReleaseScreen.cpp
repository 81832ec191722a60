#include "ConsoleReleaseScreen.h"

#include "ConsoleDesignPreviewController.h"

#include "core/random/GlobalRandom.h"
#include "development/consoles/release/ConsoleReleaseController.h"
#include "development/release/RatingReview.h"
#include "development/release/ReleaseStageController.h"
#include "interface/audio/AudioController.h"
#include "interface/audio/Feedback.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"
#include "platform/time/Tweener.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace brannoch {

namespace {
using Ceremony = ConsoleReleaseController;

bool Live()
{
    return Ceremony::Exists();
}

} // namespace

ConsoleReleaseScreen::ConsoleReleaseScreen(QObject* parent)
    : QObject(parent)
{
    if (!Live())
        return;
    Ceremony& ceremony = Ceremony::Instance();
    _connections.push_back(ceremony.onOpenRequested.connect([this] { Q_EMIT showRequested(); }));
    _connections.push_back(ceremony.onCloseRequested.connect([this] { Q_EMIT closeRequested(); }));
}

ConsoleReleaseScreen::~ConsoleReleaseScreen()
{
    Tweener::Instance().Kill(this);
    for (sigc::connection& connection : _connections)
        connection.disconnect();
}

int ConsoleReleaseScreen::page() const
{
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
    return Live() && Ceremony::Instance().CurrentPage() == Ceremony::Page::CopiesAndPrice
        && Ceremony::Instance().Copies() == 0;
}

qreal ConsoleReleaseScreen::rating() const
{
    return Live() ? Ceremony::Instance().Rating().rating : 0;
}

QString ConsoleReleaseScreen::ratingText() const
{
    return Live() ? Q(fmt::format(
               "{}: {} / 10", Cap("total"), ReleaseStageController::ShortRating(Ceremony::Instance().Rating().rating)))
                  : QString();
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
    Guarded("console release", [&done] { done = Live() && Ceremony::Instance().ReleaseConsole(); });
    Q_EMIT changed();
    return done;
}

void ConsoleReleaseScreen::opened()
{
    Guarded("console release opening", [this] {
        if (!Live())
            return;
        Ceremony::Instance().Opened();
        _pictureLayers = ConsoleDesignPreviewController::Layers(Ceremony::Instance().CurrentConsole());
        const Ceremony::AspectsResult& result = Ceremony::Instance().Aspects();
        QVariantMap map;
        map["technology"] = result.technology;
        map["design"] = result.design;
        map["technologyShare"] = result.technologyShare;
        map["designShare"] = result.designShare;
        map["technologyBonus"] = Q(result.technologyBonus);
        map["designBonus"] = Q(result.designBonus);
        map["technologyFormat"] = Q(Cap("technology") + ": {0}");
        map["designFormat"] = Q(Cap("design") + ": {0}");
        _aspects = map;
        QVariantMap row;
        row["title"] = Q(result.characterName);
        row["icon"] = QStringLiteral("person");
        row["startFraction"] = result.character.StartFraction();
        row["endFraction"] = result.character.EndFraction();
        row["levelUp"] = result.character.LevelUp();
        row["startText"] = Q(result.character.StartText());
        row["finalText"] = Q(result.character.FinalText());
        _characterRow = row;
    });
    Q_EMIT changed();
}

bool ConsoleReleaseScreen::aspectsContinue(qreal copies, qreal price)
{
    bool done = false;
    Guarded("console release copies", [&done, copies, price] {
        done = Live() && Ceremony::Instance().ProgressContinueClick(CopiesValue(copies), PriceValue(price));
    });
    Q_EMIT changed();
    return done;
}

void ConsoleReleaseScreen::copiesMoved(qreal value)
{
    Guarded("console release copies", [value] {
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
        if (!Live() || !Ceremony::Instance().CopiesConfirmClick())
            return;
        FillRating();
        done = true;
    });
    if (done) {
        const auto stars = static_cast<float>(Ceremony::AnimatedStars(Ceremony::Instance().Rating().rating));
        Tweener::Instance().Delay(this, static_cast<float>(_starsDelay) + stars * 0.2f, [this] {
            Guarded("console release rating", [] {
                if (Live())
                    Ceremony::Instance().RatingAnimationsEnded();
            });
            Q_EMIT changed();
        });
    }
    Q_EMIT changed();
    return done;
}

void ConsoleReleaseScreen::FillRating()
{
    const Ceremony::RatingResult& result = Ceremony::Instance().Rating();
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
    _starsDelay = starts[3] + RatingReview::Duration(result.scores[3]) + 0.2f;
    _ratingPitch = GlobalRandom::Range(1.0f, 1.2f);
}

bool ConsoleReleaseScreen::openAnalysis()
{
    bool done = false;
    Guarded("console release analysis", [this, &done] {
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
    _analysisSection = std::clamp(section, 0, 1);
    Guarded("console release analysis", [this] {
        if (Live())
            FillAnalysis();
    });
    Q_EMIT changed();
}

void ConsoleReleaseScreen::FillAnalysis()
{
    _analysisRows.clear();
    for (const Ceremony::AnalysisRow& row : Ceremony::RatingAnalysisRows(_analysisSection)) {
        QVariantMap map;
        map["text"] = Q(row.text);
        map["hasBar"] = row.hasBar;
        map["bar"] = row.bar;
        _analysisRows.push_back(map);
    }
}

bool ConsoleReleaseScreen::closeRating()
{
    bool done = false;
    Guarded("console release", [&done] { done = Live() && Ceremony::Instance().CloseRatingClick(); });
    Q_EMIT changed();
    return done;
}

void ConsoleReleaseScreen::soundAfter(const QString& key, qreal delay, qreal pitch, qreal volume)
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
