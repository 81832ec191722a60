/*
 * Turns the prototyping controller's result state into values for QML and passes the continue
 * button back to it. The constructor forwards three controller signals, the getters recompute
 * their values on each read, and changed tells bound views to read again. open has the controller
 * open the results; continueClicked then asks it to move on and maps its answer to a number with a
 * matching sound or haptic. The stage's progress lives in the controller, while this object keeps
 * just its signal connections.
 */
#include "PrototypingResultsScreen.h"

#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageController.h"
#include "development/prototyping/PrototypingStageController.h"
#include "interface/audio/AudioController.h"
#include "interface/audio/HapticController.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"

#include <QColor>
#include <QVariantMap>
#include <array>

namespace brannoch {

namespace {
using Controller = PrototypingStageController;

// The checks run left to right, so the project is asked about only once both controllers are known
// to exist.
bool Ready()
{
    return Controller::Exists() && CompanyDataController::Exists() && CompanyDataController::HasProject();
}

// The insight's value walks from red through to its own step's colour.
const std::array<QColor, 5> Gradation { QColor(255, 80, 80), QColor(255, 150, 80), QColor(255, 200, 50),
    QColor(150, 210, 80), QColor(50, 255, 50) };
} // namespace

PrototypingResultsScreen::PrototypingResultsScreen(QObject* parent)
    : QObject(parent)
{
    // The signals are connected only here, so a screen built before the controller exists does not
    // receive them later, although its getters look the controller up on each read.
    if (!Controller::Exists())
        return;
    Controller& controller = Controller::Instance();
    _links.push_back(controller.OnResultsQueued().connect([this] { Q_EMIT queued(); }));
    _links.push_back(controller.OnChanged().connect([this] { Q_EMIT changed(); }));
    _links.push_back(controller.OnResultsDone().connect([this] { Q_EMIT finished(); }));
}

PrototypingResultsScreen::~PrototypingResultsScreen()
{
    // The slots are plain lambdas holding this, which sigc++ does not track, so a link left
    // connected would call into a destroyed screen.
    for (sigc::connection& link : _links)
        link.disconnect();
}

QString PrototypingResultsScreen::genreText() const
{
    if (!Ready())
        return {};
    const auto& genres = CompanyDataController::GetCurrentProject()->game.genres;
    if (genres.empty())
        return {};
    std::string text = DataManager::GetGenreTitle(genres.front(), true);
    // A second genre is added for exactly two entries; with three, the text names the first alone.
    // The flag is true for the leading genre and false for the one after the plus.
    if (genres.size() == 2)
        text += " + " + DataManager::GetGenreTitle(genres.back(), false);
    return Q(text);
}

QVariantList PrototypingResultsScreen::insights() const
{
    QVariantList list;
    if (!Controller::Exists())
        return list;
    const Controller& controller = Controller::Instance();
    const auto& comparisons = controller.ResultComparisons();
    // Stops at the smaller of the two counts: 3 shown insights with 2 comparisons give 2 entries.
    for (std::size_t i = 0; i < controller.ShownInsights() && i < comparisons.size(); ++i) {
        const Controller::Comparison& comparison = comparisons.at(i);
        QVariantMap entry;
        entry["title1"] = Q(LanguageController::GetCapString(comparison.Feature1->titleKey));
        entry["icon1"] = Q(comparison.Feature1->iconKey);
        // Feature2 is read only for a pairing of two features; a genre pairing takes its title and
        // icon from Genre.
        if (comparison.IsGenre) {
            entry["title2"] = Q(DataManager::GetGenreTitle(comparison.Genre, true));
            entry["icon2"] = Q("genre." + comparison.Genre);
        } else {
            entry["title2"] = Q(LanguageController::GetCapString(comparison.Feature2->titleKey));
            entry["icon2"] = Q(comparison.Feature2->iconKey);
        }
        entry["value"] = comparison.Compatibility;
        const int step = Controller::InsightColorStep(comparison.Compatibility);
        // at throws for a step outside 0 to 4, so the steps and the five colours have to be
        // changed together.
        entry["colour"] = Gradation.at(static_cast<std::size_t>(step));
        entry["startColour"] = Gradation.front();
        // The delays run 0.5, 1.25, 2.0 and so on, so the entries start one after another in list
        // order.
        entry["delay"] = static_cast<double>(i) * 0.75 + 0.5;
        list.push_back(entry);
    }
    return list;
}

int PrototypingResultsScreen::rate() const
{
    return Controller::Exists() ? Controller::Instance().ResultRate() : 0;
}

qreal PrototypingResultsScreen::rateDelay() const
{
    return Controller::Exists() ? Controller::RateDelay(Controller::Instance().ShownInsights()) : 0.5;
}

bool PrototypingResultsScreen::rateShown() const
{
    return Controller::Exists() && Controller::Instance().CompatibilityResultsShown();
}

bool PrototypingResultsScreen::levelsStarted() const
{
    return Controller::Exists() && Controller::Instance().ProgressAnimationStarted();
}

bool PrototypingResultsScreen::levelsShown() const
{
    return Controller::Exists() && Controller::Instance().ProgressShown();
}

QVariantList PrototypingResultsScreen::levelSteps() const
{
    QVariantList list;
    if (!Controller::Exists())
        return list;
    for (const Controller::LevelStep& step : Controller::Instance().LevelSteps()) {
        QVariantMap entry;
        entry["feature"] = Q(step.feature);
        entry["oldLevel"] = step.oldLevel;
        entry["newLevel"] = step.newLevel;
        entry["delay"] = step.delay;
        list.push_back(entry);
    }
    return list;
}

void PrototypingResultsScreen::open()
{
    Guarded("Opening the prototype's results", [this] {
        if (!Ready())
            return;
        Controller::Instance().OpenResults();
        Q_EMIT changed();
    });
}

int PrototypingResultsScreen::continueClicked()
{
    // 0 is also the answer to a click that comes while Ready is false, and then neither a haptic
    // nor changed follows.
    int result = 0;
    Guarded("Continuing from the prototype's results", [this, &result] {
        if (!Ready())
            return;
        switch (Controller::Instance().ResultsContinueButtonClick()) {
        case Controller::ContinueResult::NotYet:
            HapticController::PlayError();
            result = 0;
            break;
        case Controller::ContinueResult::LevelsRaised:
            AudioController::PlayClickSound();
            HapticController::PlayClick();
            result = 1;
            break;
        case Controller::ContinueResult::Waiting:
            result = 2;
            break;
        case Controller::ContinueResult::PreProduction:
            HapticController::PlaySwipe();
            AudioController::PlaySwipeSound();
            result = 3;
            break;
        }
        Q_EMIT changed();
    });
    return result;
}

} // namespace brannoch
