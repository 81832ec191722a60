/*
 * Turns the achievement definitions and the player's current values into the maps and lists that
 * the QML view binds to, and passes the player on to the game service. open() rereads the sign-in
 * state and runs Refresh(), which rebuilds the lists on a row layout made once and then announces
 * them with one signal. authenticate() finishes in a callback that may arrive after the screen is
 * gone, which the shared _alive flag guards against.
 */
#include "AchievementsAppScreen.h"

#include "chronicle/achievements/Achievements.h"
#include "chronicle/leaderboards/LeaderboardsController.h"
#include "core/cloud/CloudServicesController.h"
#include "core/text/Format.h"
#include "core/text/LanguageController.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"
#include "platform/services/GameService.h"

#include <QVariantMap>
#include <fmt/format.h>

namespace brannoch {

namespace {

/// A ring segment as the view draws it: where it starts, clockwise from the top, and how far it sweeps.
QVariantMap Arc(const AchievementRows::Segment& segment)
{
    QVariantMap arc;
    // The segment's rotation runs against the view's clockwise degrees, hence the sign change, and
    // fill is a share of the full circle: rotation -90 with fill 0.25 gives start 90 and sweep 90.
    arc["start"] = static_cast<double>(-segment.rotation);
    arc["sweep"] = static_cast<double>(segment.fill * 360.0f);
    arc["active"] = segment.active;
    return arc;
}

} // namespace

AchievementsAppScreen::AchievementsAppScreen(QObject* parent)
    : QObject(parent)
    , _signedIn(GameService::Current().SignedIn())
{ }

AchievementsAppScreen::~AchievementsAppScreen()
{
    *_alive = false;
}

bool AchievementsAppScreen::unlocked() const
{
    return Achievements::Exists() && Achievements::IsUnlocked();
}

QString AchievementsAppScreen::serviceIcon() const
{
    switch (PlatformIdentity::Current()) {
    case PlatformIdentity::Kind::Android:
        return QStringLiteral("android");
    case PlatformIdentity::Kind::IPhone:
        return QStringLiteral("phone_iphone");
    case PlatformIdentity::Kind::Desktop:
        break;
    }
    // Desktop, and a kind not listed above, gets the neutral mark.
    return QStringLiteral("sports_esports");
}

void AchievementsAppScreen::open()
{
    Guarded("Opening the achievements app", [this] {
        _signedIn = GameService::Current().SignedIn();
        Refresh();
        Q_EMIT signedInChanged();
    });
}

void AchievementsAppScreen::Refresh()
{
    // Without an Achievements instance the previous lists stay and no signal is sent.
    if (!Achievements::Exists())
        return;
    const Achievements& achievements = Achievements::Instance();
    const std::vector<Achievement>& definitions = achievements.Definitions();
    // The layout is kept for the life of the screen and shown against the definitions fetched on
    // each refresh, so it relies on these not changing in between.
    if (!_layout)
        _layout = AchievementRows::Build(definitions);
    // One set of values serves the heading, the categories and the rows, so the counts on the
    // screen agree with each other.
    const Achievement::Values values = achievements.Values();
    _heading = Q(AchievementRows::HeadingText(definitions, values.achievementsProgress));
    _share = AchievementRows::CollectedShare(definitions, values.achievementsProgress);
    _categories.clear();
    for (const AchievementRows::CategoryCount& count :
        AchievementRows::CountByCategory(definitions, values.achievementsProgress)) {
        QVariantMap category;
        category["title"] = Q(LanguageController::GetCapString(AchievementRows::CategoryKey(count.category)));
        category["text"] = Q(fmt::format("{} / {}", count.collected, count.total));
        // An empty category shows an empty bar instead of dividing by zero; 5 of 30 gives about
        // 0.17.
        category["share"]
            = count.total == 0 ? 0.0 : static_cast<double>(count.collected) / static_cast<double>(count.total);
        _categories.push_back(category);
    }
    _items.clear();
    // Rows and headings are walked side by side, so the headings must be in ascending row order
    // with at most one per row. With headings at rows 0 and 4, rows 0 to 3 carry the first title
    // and row 4 starts the second; a heading whose row was passed would hold back those after it.
    std::size_t heading = 0;
    QString section;
    for (std::size_t index = 0; index < _layout->rows.size(); ++index) {
        const bool starts = heading < _layout->headings.size() && _layout->headings[heading].row == index;
        if (starts) {
            section = Q(
                LanguageController::GetCapString(AchievementRows::CategoryKey(_layout->headings[heading].category)));
            ++heading;
        }
        const AchievementRows::Row& row = _layout->rows[index];
        const AchievementRows::View view = AchievementRows::Show(row, definitions, values);
        QVariantMap item;
        item["section"] = section;
        item["sectionStart"] = starts;
        item["icon"] = Q(view.icon);
        item["title"] = Q(view.title);
        item["bar"] = static_cast<double>(view.bar);
        item["progressText"] = Q(view.progressText);
        item["collected"] = view.collected;
        item["veiled"] = view.veiled;
        item["multiStage"] = row.multiStage;
        // view.stage counts from 0, so stage 1 of 5 is shown to the player as 2 and 5.
        item["stageText"] = row.multiStage ? Q(Format(LanguageController::GetCapString("achievements_stage"),
                                fmt::format("{}", view.stage + 1), fmt::format("{}", view.stages)))
                                           : QString();
        QVariantList segments;
        for (const AchievementRows::Segment& segment : view.segments)
            segments.push_back(Arc(segment));
        item["segments"] = segments;
        item["overlay"] = Arc(view.overlay);
        _items.push_back(item);
    }
    // Sent once, after the lists are complete, so that bindings do not read a half-filled one.
    Q_EMIT changed();
}

void AchievementsAppScreen::openAchievementsOverlay()
{
    Guarded("Opening the service's achievements", [] {
        GameService& service = GameService::Current();
        if (service.SignedIn())
            service.ShowAchievements();
    });
}

void AchievementsAppScreen::openLeaderboardsOverlay()
{
    Guarded("Opening the service's leaderboards", [] {
        // Scores are reported before the board opens, and also when the player is not signed in.
        LeaderboardsController::ReportHighScores();
        GameService& service = GameService::Current();
        if (service.SignedIn())
            service.ShowLeaderboards();
    });
}

bool AchievementsAppScreen::serviceAvailable() const
{
    return GameService::Current().Configured();
}

QString AchievementsAppScreen::serviceHint() const
{
    // A device without a service gets that text even after a failed sign-in, since trying again
    // would not help there.
    if (!serviceAvailable())
        return Q(Cap("achievements_no_service"));
    return Q(Cap(_signInFailed ? "achievements_sign_in_failed" : "achievements_sign_in_hint"));
}

void AchievementsAppScreen::authenticate()
{
    Guarded("Signing in to the game service", [this] {
        // A second press while an answer is pending is ignored; the flag falls again only when the
        // answer arrives.
        if (_signingIn)
            return;
        // Set before the request goes out, because an answer given within the call would otherwise
        // be overwritten and leave the screen waiting.
        _signingIn = true;
        Q_EMIT signedInChanged();
        // The callback holds only a weak reference, so it does not keep the flag alive. After the
        // destructor either lock() fails or the flag reads false, and the members are not touched.
        auto answered = [this, alive = std::weak_ptr<bool>(_alive)](bool success) {
            const auto token = alive.lock();
            if (!token || !*token)
                return;
            _signingIn = false;
            _signedIn = success;
            _signInFailed = !success;
            Q_EMIT signedInChanged();
        };
        // The sign-in of the whole run, so that the save list and the cloud copy see it too.
        if (CloudServicesController* signIn = CloudServicesController::Instance())
            signIn->Initialize(std::move(answered), true);
        else
            GameService::Current().SignIn(true, std::move(answered));
    });
}

} // namespace brannoch
