/*
 * Serves two steps of one screen to QML: setting levels of incremental features, and choosing the
 * prototype's features by category. The getters read the two controllers afresh each time and
 * return neutral values when a controller is absent, so a view can bind before a game is in
 * progress. The actions run inside Guarded, pass the request to a controller, play the matching
 * feedback and emit changed, which makes the bindings read again. Indices coming from QML refer to
 * the order of the lists returned here, so both sides must use the same order. The choices
 * themselves live in the controllers, not in this object.
 */
#include "PrototypingSelectionScreen.h"

#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/finances/FinancesController.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "development/creation/PickerTiles.h"
#include "development/incremental/IncrementalFeaturesSelectionController.h"
#include "development/prototyping/PrototypingStageController.h"
#include "interface/audio/AudioController.h"
#include "interface/audio/HapticController.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"

#include <QVariantMap>
#include <algorithm>
#include <fmt/format.h>

namespace brannoch {

namespace {
using Controller = PrototypingStageController;
using Incremental = IncrementalFeaturesSelectionController;

// Short-circuiting matters here: the project is asked about only after both controllers are known
// to exist. Getters that need the game's data test this, while those reading only the stage's own
// state test Controller::Exists alone.
bool Ready()
{
    return Controller::Exists() && CompanyDataController::Exists() && CompanyDataController::HasProject();
}

// Rounds to one decimal and puts a plus in front, so 12.34 becomes "+12.3%" and 0 becomes "+0.0%".
QString Percent(float value)
{
    return Q(fmt::format("+{:.1f}%", value));
}

/// The pictogram of a feature category's section.
QString CategoryPictogram(const std::string& key)
{
    if (key == "feature_category_mechanics")
        return QStringLiteral("sports_esports");
    if (key == "feature_category_world")
        return QStringLiteral("public");
    if (key == "feature_category_story")
        return QStringLiteral("auto_stories");
    // Any key not matched above lands here, so a new category still gets a pictogram.
    return QStringLiteral("extension");
}

// An empty text counts as blank too, since the search then finds no character at all.
bool Blank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// The shared feedback for a refused choice, so that a rejected tile, confirm or incremental
// confirm feels the same.
void Refuse()
{
    HapticController::PlayError();
    AudioController::PlayErrorSound();
}
} // namespace

PrototypingSelectionScreen::PrototypingSelectionScreen(QObject* parent)
    : QObject(parent)
{
    // The connections are made only in this constructor. If the controller does not exist yet, the
    // screen gets no queued, changed or finished from it later, though its getters and actions
    // look the controller up again on each call.
    if (!Controller::Exists())
        return;
    Controller& controller = Controller::Instance();
    _links.push_back(controller.OnSelectionQueued().connect([this] { Q_EMIT queued(); }));
    _links.push_back(controller.OnChanged().connect([this] { Q_EMIT changed(); }));
    _links.push_back(controller.OnSelectionClosed().connect([this] { Q_EMIT finished(); }));
}

PrototypingSelectionScreen::~PrototypingSelectionScreen()
{
    // The lambdas hold a raw this that sigc++ cannot track, so each link has to be cut before the
    // screen is gone.
    for (sigc::connection& link : _links)
        link.disconnect();
}

bool PrototypingSelectionScreen::incrementalShown() const
{
    return Incremental::Exists() && Incremental::Instance().Shown();
}

QVariantList PrototypingSelectionScreen::incrementalRows() const
{
    QVariantList rows;
    if (!Incremental::Exists())
        return rows;
    for (const Incremental::Row& row : Incremental::Instance().Rows()) {
        QVariantMap entry;
        // The rows keep the controller's order, because stepLevel and setLevel send a row's
        // position straight back to it.
        entry["key"] = Q(row.FeatureKey());
        // A row may have no feature; it then gets an empty title instead of a lookup through a
        // null pointer.
        entry["title"]
            = Q(row.feature == nullptr ? std::string() : LanguageController::GetCapString(row.feature->titleKey));
        entry["level"] = row.currentLevel;
        entry["min"] = row.MinLevel();
        // A row that can't be moved reports 1 here, whatever its own maxLevel says.
        entry["max"] = row.Movable() ? row.maxLevel : 1;
        entry["movable"] = row.Movable();
        // Both buttons compare with the current level: for a movable row with minimum 2, current 3
        // and maximum 3, down is enabled and up is not.
        entry["canDown"] = row.Movable() && row.MinLevel() < row.currentLevel;
        entry["canUp"] = row.Movable() && row.maxLevel > row.currentLevel;
        entry["levelText"] = Q(LanguageController::GetCapString("level") + " " + std::to_string(row.currentLevel));
        rows.push_back(entry);
    }
    return rows;
}

QVariantList PrototypingSelectionScreen::incrementalTotals() const
{
    QVariantList totals;
    if (!Incremental::Exists())
        return totals;
    const Incremental::Totals& sum = Incremental::Instance().GetTotals();
    // Captures the list by reference, so each call below appends one entry and the order of the
    // calls is the order on screen.
    const auto add = [&totals](const char* key, const char* icon, float value) {
        QVariantMap entry;
        entry["title"] = Q(LanguageController::GetCapString(key));
        entry["icon"] = QString::fromLatin1(icon);
        entry["value"] = Percent(value);
        totals.push_back(entry);
    };
    add("prototyping_technology_points", "icon.technology", sum.technology);
    add("prototyping_design_points", "icon.design", sum.design);
    // The aspects are addressed by position: 0 gameplay, 1 visuals, 2 narrative, 3 polish.
    // Reordering that array would put values under the wrong titles.
    add("prototyping_gameplay", "icon.gameplay", sum.aspects.at(0));
    add("prototyping_visuals", "icon.visuals", sum.aspects.at(1));
    add("prototyping_narrative", "icon.narrative", sum.aspects.at(2));
    add("prototyping_polish", "icon.polish", sum.aspects.at(3));
    return totals;
}

QString PrototypingSelectionScreen::incrementalTime() const
{
    const float time = Incremental::Exists() ? Incremental::Instance().GetTotals().time : 0;
    return Percent(time);
}

QString PrototypingSelectionScreen::incrementalCost() const
{
    const float cost = Incremental::Exists() ? Incremental::Instance().GetTotals().cost : 0;
    return Percent(cost);
}

qreal PrototypingSelectionScreen::incrementalTimeBar() const
{
    // The bar fills at 100 percent and stays full above it: 35 gives 0.35, while 140 gives 1
    // although incrementalTime still shows "+140.0%".
    return Incremental::Exists() ? std::clamp(Incremental::Instance().GetTotals().time / 100, 0.0f, 1.0f) : 0;
}

qreal PrototypingSelectionScreen::incrementalCostBar() const
{
    return Incremental::Exists() ? std::clamp(Incremental::Instance().GetTotals().cost / 100, 0.0f, 1.0f) : 0;
}

QVariantList PrototypingSelectionScreen::categories() const
{
    QVariantList list;
    // The keys come from a static call, so the list is complete even without a controller
    // instance.
    for (const std::string& key : Controller::FeatureCategoryKeys()) {
        QVariantMap entry;
        entry["key"] = Q(key);
        entry["text"] = Q(LanguageController::GetCapString(key));
        entry["icon"] = CategoryPictogram(key);
        entry["enabled"] = true;
        list.push_back(entry);
    }
    return list;
}

int PrototypingSelectionScreen::category() const
{
    return Controller::Exists() ? Controller::Instance().SelectedCategory() : 0;
}

QVariantList PrototypingSelectionScreen::tiles() const
{
    QVariantList list;
    if (!Ready())
        return list;
    const Controller& controller = Controller::Instance();
    const FloatDictionary& levels = CompanyDataController::GetFeatureLevels();
    // The tiles must follow CategoryFeatures one for one, because click looks its index up in that
    // same list; leaving out or sorting tiles here alone would select the wrong feature.
    for (const GameFeature* feature : controller.CategoryFeatures()) {
        QVariantMap entry;
        entry["key"] = Q(feature->key);
        entry["title"] = Q(LanguageController::GetCapString(feature->titleKey));
        entry["icon"] = Q(feature->iconKey);
        // Costs are scaled against 100 and capped, so 40 fills 0.4 of the bar and 130 fills it
        // whole. The colour steps below use the uncapped figure.
        entry["time"] = std::clamp(feature->timeRequired / 100.0, 0.0, 1.0);
        entry["money"] = std::clamp(feature->moneyRequired / 100.0, 0.0, 1.0);
        entry["timeStep"] = Controller::CostColorStep(feature->timeRequired);
        entry["moneyStep"] = Controller::CostColorStep(feature->moneyRequired);
        entry["selected"] = controller.IsSelected(*feature);
        // 1 is passed as the fallback level, for a feature with no stored level.
        const float level = levels.Get(feature->key, 1.0f);
        entry["isNew"] = level <= 1;
        entry["level"] = static_cast<int>(level);
        // A level is a whole part plus progress to the next one: 2.75 shows level 2 with a
        // fraction of 0.75, and 1.3 is level 1 but no longer new.
        entry["levelFraction"] = level - static_cast<float>(static_cast<int>(level));
        list.push_back(entry);
    }
    return list;
}

QString PrototypingSelectionScreen::countText() const
{
    if (!Controller::Exists())
        return {};
    const Controller& controller = Controller::Instance();
    return Q(fmt::format("{}/{}", controller.SelectedFeatures().size(), controller.MaxFeaturesNumber()));
}

int PrototypingSelectionScreen::expansionSlots() const
{
    return Controller::Exists() ? Controller::ExpansionSlots() : 0;
}

int PrototypingSelectionScreen::days() const
{
    return Controller::Exists() ? Controller::Instance().CurrentTotals().days : 0;
}

double PrototypingSelectionScreen::money() const
{
    return Controller::Exists() ? static_cast<double>(Controller::Instance().CurrentTotals().money) : 0;
}

QString PrototypingSelectionScreen::balanceText() const
{
    // The integer division drops the part below a thousand before multiplying back, so 12,999
    // shows as 12,000. confirm and moneyBar do not use this rounded figure.
    return Q(StringUtility::FormatInt(FinancesController::Balance() / 1000 * 1000));
}

qreal PrototypingSelectionScreen::daysBar() const
{
    const int days = Controller::Exists() ? Controller::Instance().CurrentTotals().days : 0;
    // 50 days fill the bar: 20 days give 0.4 and 80 days still give 1.
    return std::clamp(days / 50.0, 0.0, 1.0);
}

qreal PrototypingSelectionScreen::moneyBar() const
{
    const std::int64_t balance = FinancesController::Balance();
    // A balance of zero or less leaves the bar empty, which also keeps the division below from a
    // zero or negative divisor.
    if (balance <= 0 || !Controller::Exists())
        return 0;
    // The share of the balance that the set costs: 25,000 out of 100,000 gives 0.25, and a set
    // dearer than the balance stays at 1.
    return std::clamp(
        static_cast<double>(Controller::Instance().CurrentTotals().money) / static_cast<double>(balance), 0.0, 1.0);
}

bool PrototypingSelectionScreen::confirmReady() const
{
    if (!Ready())
        return false;
    const Controller& controller = Controller::Instance();
    // Checks the number of features alone, so confirm can still answer that the set is too
    // expensive while this is true. The cast keeps the comparison between signed numbers.
    return static_cast<int>(controller.SelectedFeatures().size()) >= controller.MinFeaturesNumber();
}

bool PrototypingSelectionScreen::backVisible() const
{
    return Controller::Exists() && Controller::Instance().IncrementalStepShown();
}

QString PrototypingSelectionScreen::rangeText() const
{
    if (!Controller::Exists())
        return {};
    const auto& totals = Controller::Instance().CurrentTotals();
    // A range whose ends meet is written once, "60%", instead of "60%-60%"; otherwise it reads
    // like "40%-70%".
    if (totals.minRate == totals.maxRate)
        return Q(fmt::format("{}%", totals.minRate));
    return Q(fmt::format("{}%-{}%", totals.minRate, totals.maxRate));
}

qreal PrototypingSelectionScreen::rangeMaskWidth() const
{
    // The three range getters each work the layout out again from the same two rates, so they
    // agree as long as the totals don't change between the reads. Their fallbacks, 250, 125 and 0,
    // belong together as well.
    if (!Controller::Exists())
        return 250;
    const auto& totals = Controller::Instance().CurrentTotals();
    return Controller::UpdateCompatibilityRate(totals.minRate, totals.maxRate).maskWidth;
}

qreal PrototypingSelectionScreen::rangeMaskX() const
{
    if (!Controller::Exists())
        return 125;
    const auto& totals = Controller::Instance().CurrentTotals();
    return Controller::UpdateCompatibilityRate(totals.minRate, totals.maxRate).maskX;
}

qreal PrototypingSelectionScreen::rangeFillX() const
{
    if (!Controller::Exists())
        return 0;
    const auto& totals = Controller::Instance().CurrentTotals();
    return Controller::UpdateCompatibilityRate(totals.minRate, totals.maxRate).fillX;
}

QString PrototypingSelectionScreen::gameTitle() const
{
    return Ready() ? Q(CompanyDataController::GetCurrentProject()->game.title) : QString();
}

QString PrototypingSelectionScreen::gameGenres() const
{
    if (!Ready())
        return {};
    const auto& genres = CompanyDataController::GetCurrentProject()->game.genres;
    std::string text;
    // Unlike the tiles below, this joins all the genres with " + ", and passes true only for the
    // first one's title.
    for (std::size_t i = 0; i < genres.size(); ++i)
        text += (i == 0 ? "" : " + ") + DataManager::GetGenreTitle(genres.at(i), i == 0);
    return Q(text);
}

QString PrototypingSelectionScreen::gameLogo() const
{
    return Ready() ? Q(CompanyDataController::GetCurrentProject()->game.logo) : QString();
}

QVariantList PrototypingSelectionScreen::gameThemes() const
{
    QVariantList tiles;
    Guarded("Showing the game's themes", [&tiles] {
        if (!Ready())
            return;
        for (const std::string& key : CompanyDataController::GetCurrentProject()->game.themes) {
            // Blank keys are skipped before they are looked up or counted, so a first key, a
            // blank, a second and a third give tiles for the first and second.
            if (Blank(key) || tiles.size() == 2)
                continue;
            const PickerTiles::Theme tile = PickerTiles::ThemeTile(key);
            tiles.push_back(QVariantMap { { "key", Q(tile.key) }, { "title", Q(tile.title) }, { "icon", Q(tile.icon) },
                { "trending", tile.trending }, { "isNew", tile.isNew }, { "empty", false } });
        }
    });
    return tiles;
}

QVariantList PrototypingSelectionScreen::gameGenreTiles() const
{
    QVariantList tiles;
    Guarded("Showing the game's genres", [&tiles] {
        if (!Ready())
            return;
        for (const std::string& key : CompanyDataController::GetCurrentProject()->game.genres) {
            if (Blank(key) || tiles.size() == 2)
                continue;
            const PickerTiles::Genre tile = PickerTiles::GenreTile(key);
            // The map has the same keys as a theme's tile, so one QML delegate can draw both;
            // isNew is fixed to false for genres.
            tiles.push_back(QVariantMap { { "key", Q(tile.key) }, { "title", Q(tile.title) }, { "icon", Q(tile.icon) },
                { "trending", tile.trending }, { "isNew", false }, { "empty", false } });
        }
    });
    return tiles;
}

void PrototypingSelectionScreen::open()
{
    Guarded("Opening the prototype's selection", [this] {
        if (!Ready())
            return;
        Controller::Instance().OpenSelection();
        Q_EMIT changed();
    });
}

void PrototypingSelectionScreen::selectCategory(int index)
{
    Guarded("Changing the prototype's category", [this, index] {
        // Choosing the category that is already open does nothing, not even a changed, so its
        // tiles are not rebuilt.
        if (!Ready() || index == Controller::Instance().SelectedCategory())
            return;
        Controller::Instance().ChangeCategory(index);
        Q_EMIT changed();
    });
}

bool PrototypingSelectionScreen::click(int index)
{
    bool accepted = false;
    Guarded("Choosing a prototype's feature", [this, index, &accepted] {
        if (!Ready())
            return;
        Controller& controller = Controller::Instance();
        // The index is a position in the current category's list, the one tiles shows. at throws
        // for a position past the end, and a negative index becomes a huge one through the cast
        // and throws too.
        const GameFeature& feature = *controller.CategoryFeatures().at(static_cast<std::size_t>(index));
        // A click toggles: dropping a chosen feature is always accepted, while adding one is up to
        // the controller.
        if (controller.IsSelected(feature)) {
            controller.DeselectFeature(feature);
            accepted = true;
        } else {
            accepted = controller.SelectFeature(feature);
        }
        if (accepted) {
            AudioController::PlaySound("click_2");
            HapticController::PlayClick();
        } else {
            Refuse();
        }
        // Emitted after a refusal as well, so the views read the state again either way.
        Q_EMIT changed();
    });
    return accepted;
}

int PrototypingSelectionScreen::confirm()
{
    // -1 remains the answer when there is no game, or when the selection is not open; those clicks
    // make no sound and emit no changed.
    int result = -1;
    Guarded("Starting the prototype", [this, &result] {
        if (!Ready() || !Controller::Instance().SelectionOpen())
            return;
        switch (Controller::Instance().ConfirmButtonClick()) {
        case Controller::ConfirmResult::Confirmed:
            AudioController::PlayClickSound();
            result = 0;
            break;
        case Controller::ConfirmResult::TooFewFeatures:
            Refuse();
            result = 1;
            break;
        case Controller::ConfirmResult::TooExpensive:
            Refuse();
            result = 2;
            break;
        }
        Q_EMIT changed();
    });
    return result;
}

void PrototypingSelectionScreen::back()
{
    Guarded("Going back to the incremental features", [this] {
        if (!Ready())
            return;
        AudioController::PlayClickSound();
        Controller::Instance().BackToIncrementalFeaturesClick();
        Q_EMIT changed();
    });
}

void PrototypingSelectionScreen::stepLevel(int row, int direction)
{
    Guarded("Changing an incremental feature's level", [this, row, direction] {
        if (!Incremental::Exists())
            return;
        // The sound depends on the step being accepted, but changed is emitted in either case.
        if (Incremental::Instance().StepLevel(static_cast<std::size_t>(row), direction))
            AudioController::PlayClickSound();
        Q_EMIT changed();
    });
}

void PrototypingSelectionScreen::setLevel(int row, qreal value)
{
    Guarded("Changing an incremental feature's level", [this, row, value] {
        if (!Incremental::Exists())
            return;
        // The slider's value is passed on unrounded and without a sound.
        Incremental::Instance().OnSliderValueChanged(static_cast<std::size_t>(row), static_cast<float>(value));
        Q_EMIT changed();
    });
}

void PrototypingSelectionScreen::confirmIncremental()
{
    Guarded("Confirming the incremental features", [this] {
        if (!Incremental::Exists())
            return;
        // The click sounds before the answer is known, so a refusal plays the error feedback on
        // top of it.
        AudioController::PlayClickSound();
        if (!Incremental::Instance().ConfirmButtonClick())
            Refuse();
        Q_EMIT changed();
    });
}

} // namespace brannoch
