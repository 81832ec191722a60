/*
 * Common tools for ceremony screens: delayed sounds and actions, review cards, level rows and
 * analysis rows as maps for QML. Delays are registered with the Tweener under this object, which
 * lets the destructor cancel them together. DealReviews fills the card list and derives from it
 * when the total's stars may start.
 */
#include "CeremonyScreen.h"

#include "core/random/GlobalRandom.h"
#include "development/release/LevelProgress.h"
#include "development/release/RatingReview.h"
#include "development/release/ReleaseStageController.h"
#include "interface/audio/AudioController.h"
#include "interface/audio/Feedback.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"
#include "platform/time/Tweener.h"

#include <algorithm>
#include <fmt/format.h>

namespace brannoch {

CeremonyScreen::CeremonyScreen(QObject* parent)
    : QObject(parent)
{ }

CeremonyScreen::~CeremonyScreen()
{
    // Pending delays made by After hold this, so they have to be cancelled before the object is
    // gone.
    Tweener::Instance().Kill(this);
    for (sigc::connection& link : _links)
        link.disconnect();
}

void CeremonyScreen::soundAfter(const QString& key, qreal delay, qreal pitch, qreal volume)
{
    // Copied because the lambda runs later, when the caller's key may no longer exist.
    const std::string sound = key.toStdString();
    Tweener::Instance().Delay(this, static_cast<float>(delay), [sound, pitch, volume] {
        if (sound == "success")
            Feedback::Success();
        else
            AudioController::PlaySound(sound, static_cast<float>(pitch), static_cast<float>(volume));
    });
}

QString CeremonyScreen::TotalText(float rating)
{
    return Q(fmt::format("{}: {} / 10", Cap("total"), ReleaseStageController::ShortRating(rating)));
}

QVariantMap CeremonyScreen::LevelRowOf(const std::string& title, const std::string& icon, const LevelProgress& progress)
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

// The action is moved into the delayed lambda and so outlives this call, but what is kept as a
// bare pointer and must stay valid until then, as a string literal does.
void CeremonyScreen::After(float seconds, const char* what, std::function<void()> action)
{
    Tweener::Instance().Delay(this, seconds, [this, what, action = std::move(action)] {
        Guarded(what, action);
        Q_EMIT changed();
    });
}

void CeremonyScreen::DealReviews(const std::array<std::int32_t, 4>& scores, const std::array<std::string, 4>& reviews)
{
    const std::array<float, 4> starts = RatingReview::CardStarts(scores);
    // Dealing again replaces the old cards instead of adding to them.
    _reviews.clear();
    for (std::size_t i = 0; i < 4; ++i) {
        QVariantMap card;
        card["score"] = scores[i];
        card["text"] = Q(reviews[i]);
        card["nickname"] = Q(RatingReview::GenerateNickname());
        card["start"] = starts[i];
        _reviews.push_back(card);
    }
    // The total shows after the last card, and its stars start a fifth of a second later.
    _starsDelay = starts[3] + RatingReview::Duration(scores[3]) + 0.2f;
    // With a last card starting at 3.0 and lasting 1.5, the line above gives 4.7.
    _ratingPitch = GlobalRandom::Range(1.0f, 1.2f);
}

void CeremonyScreen::ChooseSection(int section)
{
    // Out-of-range sections go to the nearest one: -1 becomes 0 and 5 becomes 1.
    _analysisSection = std::clamp(section, 0, 1);
}

std::string CeremonyScreen::Technology()
{
    // The {0} stays in the text as a placeholder; no value is filled in here.
    return Cap("technology") + ": {0}";
}

std::string CeremonyScreen::Design()
{
    return Cap("design") + ": {0}";
}

QVariantMap CeremonyScreen::AnalysisRow(const std::string& text, bool hasBar, float bar)
{
    QVariantMap map;
    map["text"] = Q(text);
    map["hasBar"] = hasBar;
    map["bar"] = bar;
    return map;
}

} // namespace brannoch
