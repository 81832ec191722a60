/*
 * Presents the production stage to QML as three pages and sends tile clicks, page moves and block
 * drags back to it. Opening the screen starts the stage and fills the display; after that the
 * handlers change the stage first and redraw through Refresh, which copies page, costs, tiles and
 * timeline and then emits changed. Selections, drag state and layout live in the stage controller
 * and its timeline, so the copies here are only as fresh as the last Refresh. The block count
 * stands apart: it is set only on entering the timeline page and has its own signal,
 * blocksRebuilt.
 */
#include "ProductionScreen.h"

#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/data/GameFeature.h"
#include "core/finances/FinancesController.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "development/production/ProductionStageController.h"
#include "interface/layout/UIUtils.h"
#include "interface/ui/ScreenColour.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace brannoch {

namespace {
using Controller = ProductionStageController;

Controller& Stage()
{
    return Controller::Instance();
}

/// From green for a light requirement to red for a heavy one, in five bands.
QColor RequirementColor(std::int32_t value)
{
    // Each band includes its upper bound, so 20 is still green and 21 is already yellow. The
    // checks must stay in rising order, because each one relies on the earlier ones having failed.
    if (value <= 20)
        return QColor::fromRgbF(0.6f, 1, 0.6f);
    if (value <= 40)
        return QColor::fromRgbF(1, 0.9f, 0.3f);
    if (value <= 60)
        return QColor::fromRgbF(1, 0.8f, 0);
    if (value <= 80)
        return QColor::fromRgbF(1, 0.6f, 0);
    return QColor::fromRgbF(1, 0.4f, 0.4f);
}

QString CategoryIcon(const std::string& category)
{
    static const std::vector<std::pair<std::string, const char*>> icons { { "feature_category_graphics", "palette" },
        { "feature_category_audio", "music_note" }, { "feature_category_interface", "dashboard" },
        { "feature_category_systems", "settings" }, { "feature_category_online", "public" } };
    for (const auto& [key, icon] : icons) {
        if (key == category)
            return icon;
    }
    // A category missing from the list still gets an icon, so a new one shows up as a generic tile
    // until it is added above.
    return "extension";
}

QVariantMap Tile(const GameFeature& feature, bool selected)
{
    QVariantMap tile;
    tile["key"] = Q(feature.key);
    tile["title"] = Q(LanguageController::GetCapString(feature.titleKey));
    tile["icon"] = Q(feature.iconKey);
    // A requirement of 100 fills the bar and larger ones stay at full, while the colour is chosen
    // from the unclamped value.
    tile["time"] = std::clamp(feature.timeRequired / 100.0, 0.0, 1.0);
    tile["money"] = std::clamp(feature.moneyRequired / 100.0, 0.0, 1.0);
    tile["timeColor"] = RequirementColor(feature.timeRequired);
    tile["moneyColor"] = RequirementColor(feature.moneyRequired);
    tile["selected"] = selected;
    // The whole part of the level is the number shown and the fraction is the progress to the
    // next: 2.25 gives level 2 with a quarter of the bar. The fallback of 1 makes a feature
    // without a stored level appear as new.
    const float level = CompanyDataController::GetFeatureLevels().Get(feature.key, 1.0f);
    const float whole = std::floor(level);
    // New means not above 1, so a feature at 1.5 still shows level 1 but is no longer marked as
    // new.
    tile["isNew"] = !(level > 1);
    tile["level"] = static_cast<int>(whole);
    tile["levelProgress"] = level - whole;
    return tile;
}

// The flag picks both the title lookup and the icon prefix, so one call must hold either genres or
// themes, not a mixture. Empty keys are skipped, which can make the result shorter than the input.
QVariantList Pictures(const std::vector<std::string>& keys, bool genres)
{
    QVariantList pictures;
    for (const std::string& key : keys) {
        if (key.empty())
            continue;
        QVariantMap picture;
        if (genres) {
            picture["title"] = Q(DataManager::GetGenreTitle(key, true));
            picture["icon"] = Q("genre." + key);
        } else {
            picture["title"] = Q(LanguageController::GetCapString(DataManager::GetThemeTitleKey(key)));
            picture["icon"] = Q("theme." + key);
        }
        pictures.push_back(picture);
    }
    return pictures;
}
} // namespace

ProductionScreen::ProductionScreen(QObject* parent)
    : QObject(parent)
{
    if (!Controller::Exists())
        return;
    // The tabs are built once, here, because the property is declared CONSTANT and has no signal
    // to announce a later change. Their order is that of the controller's keys, whose titles and
    // icons are looked up by the same key.
    for (const std::string& key : Stage().featureCategoryKeys) {
        QVariantMap tab;
        tab["text"] = Q(LanguageController::GetCapString(key));
        tab["icon"] = CategoryIcon(key);
        _categories.push_back(tab);
    }
    // Only the request to show is passed on. The displayed values are not refreshed at this point;
    // open() does that.
    _started = Stage().onStarted.connect([this] { Q_EMIT showRequested(); });
}

ProductionScreen::~ProductionScreen()
{
    // The lambda captures this object, so the connection has to end with it.
    _started.disconnect();
}

qreal ProductionScreen::scrollSpeed() const
{
    // The fallback of 1 covers a screen made without a stage, since QML may read the property
    // before anything is opened.
    return Controller::Exists() ? Stage().Timeline().strip.scrollSpeed : 1;
}

qreal ProductionScreen::scrollEdge() const
{
    return DevelopmentTimelineFeaturesDropArea::ScrollEdge;
}

void ProductionScreen::open()
{
    Guarded("Opening production", [this] {
        // The stage is opened before anything is read, so the project and the Refresh below see
        // the state it leaves behind.
        Stage().OpenProductionStage();
        const GameProject* project = CompanyDataController::GetCurrentProject();
        // Cleared before the check, so that without a current project no title or tags remain from
        // an earlier opening.
        _gameTitle.clear();
        _gameTags.clear();
        if (project) {
            _gameTitle = Q(project->game.title);
            _gameTags = Pictures(project->game.themes, false) + Pictures(project->game.genres, true);
        }
        Refresh();
    });
}

void ProductionScreen::Refresh()
{
    const Controller& stage = Stage();
    switch (stage.CurrentPage()) {
    case Controller::Page::Features:
        _page = 1;
        break;
    case Controller::Page::Timeline:
        _page = 2;
        break;
    default:
        _page = 0;
        break;
    }
    _title = Q(stage.Title());
    const bool first = _page == 0;
    // The first page is priced by the prototype quote. Both later pages use the features quote, so
    // the timeline goes on showing the cost of the chosen features.
    const Controller::Quote quote = first ? stage.PrototypingQuote() : stage.FeaturesQuote();
    const std::int64_t balance = FinancesController::Balance();
    _daysText = Q(fmt::format("{} {}", quote.days, LanguageController::GetString("days")));
    _costText = Q(fmt::format("{}$", StringUtility::FormatInt(quote.money)));
    _balanceText = Q(
        fmt::format(" ({}: {}$)", LanguageController::GetString("balance"), StringUtility::FormatInt(balance, true)));
    _costTooHigh = balance < quote.money;
    _daysBar = std::clamp(quote.days / static_cast<qreal>(Controller::DaysBarScale), 0.0, 1.0);
    // The bar shows the cost as a part of the balance: 500 out of 2000 fills a quarter. With a
    // balance of zero or less there is nothing to divide by, so any cost fills the bar and no cost
    // leaves it empty.
    _costBar = balance > 0 ? std::clamp(static_cast<qreal>(quote.money) / static_cast<qreal>(balance), 0.0, 1.0)
                           : (quote.money > 0 ? 1.0 : 0.0);
    _countText = Q(fmt::format("{}/{}", quote.count, quote.max));
    _canContinue = quote.refusal == Controller::Refusal::None;
    _compatibility = stage.Compatibility();
    const Color colour = UIUtils::GetCompatibilityColor(_compatibility);
    // With nothing selected the colour is plain red, whatever the compatibility value would give.
    _compatibilityColor = stage.SelectedFeatures().empty() ? QColor::fromRgbF(1, 0, 0) : ToQColor(colour);
    const std::int32_t extra = first ? stage.ExtraPrototypingSlots() : stage.ExtraFeatureSlots();
    _badgeText = extra > 0 ? Q(fmt::format("+{}", extra)) : QString();
    _category = stage.SelectedCategory();

    _tiles.clear();
    // The list holds pointers to features and is used only within this call; the tiles keep copies
    // of what they show. On the timeline page it still follows the selected category.
    const std::vector<const GameFeature*> shown
        = first ? stage.PrototypingFeatures() : stage.CategoryFeatures(stage.SelectedCategory());
    for (const GameFeature* feature : shown)
        _tiles.push_back(Tile(*feature, stage.IsSelected(feature->key)));
    // Must run before changed is emitted, because the timeline properties, apart from the block
    // count, are announced by that same signal.
    RefreshTimeline();
    Q_EMIT changed();
}

// Copies the timeline without emitting a signal, which is left to the caller. Blocks are listed in
// the order of selection, not by their place on the strip, so an entry keeps its index while
// blocks are dragged.
void ProductionScreen::RefreshTimeline()
{
    const Controller& stage = Stage();
    const DevelopmentTimeline& timeline = stage.Timeline();
    const std::vector<const GameFeature*>& chosen = stage.SelectedFeatures();
    _blocks.clear();
    for (const GameFeature* feature : chosen) {
        // A chosen feature may have no block on the timeline. It is then listed at 0, 0, off the
        // strip, with both outputs counted as correct so that no error is shown for it.
        const DevelopmentTimelineFeature* block = timeline.Find(feature->key);
        QVariantMap map;
        map["key"] = Q(feature->key);
        map["title"] = Q(LanguageController::GetCapString(feature->titleKey));
        map["category"] = Q(LanguageController::GetCapString(feature->categoryKey));
        map["icon"] = Q(feature->iconKey);
        map["inTop"] = feature->timelineInputTop;
        map["inBottom"] = feature->timelineInputBottom;
        map["outTop"] = feature->timelineOutputTop;
        map["outBottom"] = feature->timelineOutputBottom;
        map["onStrip"] = block && block->isAdded;
        // The held key is tested for presence first, as it can only be dereferenced while a block
        // is being dragged.
        map["dragging"] = timeline.Dragged() && *timeline.Dragged() == feature->key;
        map["x"] = block ? block->x : 0;
        map["y"] = block ? block->y : 0;
        map["outTopCorrect"] = !block || block->topOutputCorrect;
        map["outBottomCorrect"] = !block || block->bottomOutputCorrect;
        _blocks.push_back(map);
    }
    _elementWidth = timeline.strip.ElementWidth();
    // The width follows from the grid height that setGridHeight stored, so a new height needs
    // another refresh to reach QML.
    _gridWidth = timeline.grid.Width(timeline.gridHeight);
    _stripWidth = timeline.strip.Width();
    _markerShown = timeline.strip.MarkerShown();
    _markerX = timeline.strip.MarkerX();
    _fullView = !stage.TimelineCompactView();
    _timelineReady = timeline.AllPlaced();
    _timelineValues.clear();
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string key(DataManager::GAME_ASPECTS.at(i));
        const std::int32_t value = stage.TimelineValues().at(i);
        QVariantMap entry;
        entry["title"] = Q(LanguageController::GetCapString(key));
        entry["icon"] = Q("icon." + key);
        entry["value"] = value;
        // Only gains need a sign added: 5 becomes "+5%", while 0 stays "0%" and -3 already carries
        // its minus.
        entry["text"] = Q(value > 0 ? fmt::format("+{}%", value) : fmt::format("{}%", value));
        _timelineValues.push_back(entry);
    }
}

int ProductionScreen::tileClicked(const QString& key)
{
    int result = 0;
    Guarded("Choosing a production feature", [&] {
        Controller& stage = Stage();
        const std::string feature = key.toStdString();
        // A selected tile is toggled off and the result stays 0. Only adding a feature can be
        // refused, and the current page decides which of the two selections it joins.
        if (stage.IsSelected(feature)) {
            stage.DeselectFeature(feature);
        } else {
            const Controller::Refusal refusal = stage.CurrentPage() == Controller::Page::PrototypingFeatures
                ? stage.SelectPrototypingFeature(feature)
                : stage.SelectFeature(feature);
            result = static_cast<int>(refusal);
        }
        Refresh();
    });
    return result;
}

int ProductionScreen::continueClicked()
{
    int result = 0;
    Guarded("Moving on in production", [&] {
        Controller& stage = Stage();
        // Remembered before the click, since the click itself may change the page and the
        // comparison below needs the old one.
        const int before = static_cast<int>(stage.CurrentPage());
        const Controller::Refusal refusal = stage.CurrentPage() == Controller::Page::PrototypingFeatures
            ? stage.PrototypingFeaturesIntegrationContinueClick()
            : stage.ConfirmButtonClick();
        result = static_cast<int>(refusal);
        // Runs only on arrival at the timeline. The count and block data are filled before
        // blocksRebuilt goes out, so that listeners making their items find an entry for each
        // index. Later drags emit only changed, which lets the existing items stay in place.
        if (static_cast<int>(stage.CurrentPage()) != before && stage.CurrentPage() == Controller::Page::Timeline) {
            _blockCount = static_cast<int>(stage.SelectedFeatures().size());
            RefreshTimeline();
            Q_EMIT blocksRebuilt();
        }
        Refresh();
    });
    return result;
}

void ProductionScreen::back()
{
    Guarded("Going back in production", [this] {
        Controller& stage = Stage();
        // From the timeline the way back leads to the feature selection, and from other pages to
        // the prototype features.
        if (stage.CurrentPage() == Controller::Page::Timeline)
            stage.BackToFeaturesSelection();
        else
            stage.BackToPrototypingFeaturesSelection();
        Refresh();
    });
}

void ProductionScreen::selectCategory(int category)
{
    Guarded("Changing the feature category", [&] {
        Stage().ChangeCategory(category);
        Refresh();
    });
}

void ProductionScreen::setGridHeight(qreal height)
{
    Guarded("Sizing the timeline grid", [&] {
        DevelopmentTimeline& timeline = Stage().Timeline();
        // Differences under half a unit are ignored, so rounding in the layout does not cause a
        // redraw each time: after 400, a height of 400.3 changes nothing. The return leaves only
        // the lambda.
        if (std::abs(timeline.gridHeight - static_cast<float>(height)) < 0.5f)
            return;
        timeline.gridHeight = static_cast<float>(height);
        // The grid is laid out for the new height before Refresh copies the block positions and
        // the grid width.
        timeline.grid.UpdateLayout(timeline.gridHeight);
        Refresh();
    });
}

bool ProductionScreen::beginDrag(const QString& key)
{
    bool began = false;
    Guarded("Picking up a timeline block", [&] {
        began = Stage().Timeline().BeginDrag(key.toStdString());
        Refresh();
    });
    return began;
}

void ProductionScreen::drag(qreal x, bool inside)
{
    Guarded("Dragging a timeline block", [&] {
        Stage().Timeline().Drag(static_cast<float>(x), inside);
        // Each pointer move rebuilds the whole display, so work added to Refresh is paid for
        // throughout a drag.
        Refresh();
    });
}

void ProductionScreen::endDrag(bool inside)
{
    Guarded("Dropping a timeline block", [&] {
        Controller& stage = Stage();
        stage.Timeline().EndDrag(inside);
        // The effects are worked out after the block has been dropped, so they count its final
        // place. drag() does not ask for them, and Refresh then copies the new values.
        stage.UpdateTimelineValues();
        Refresh();
    });
}

void ProductionScreen::setFullView(bool full)
{
    Guarded("Switching the timeline view", [&] {
        Stage().UpdateTimelineCompactView(full);
        Refresh();
    });
}

bool ProductionScreen::confirmTimeline()
{
    bool done = false;
    Guarded("Confirming the timeline", [&] {
        done = Stage().TimelineConfirmButtonClick();
        // After success the display keeps its last values; only a refusal needs a redraw of the
        // timeline that stays on screen.
        if (!done)
            Refresh();
    });
    return done;
}

} // namespace brannoch
