/*
 * It builds the research page as lists of plain maps and carries the player's choices to a
 * ResearchSelection. open() starts a fresh selection, click() adds or removes one item, and
 * confirm() or cancel() ends the round. All of them finish in Rebuild(), which makes every
 * category and tile anew from Researches and the selection, then emits changed. Tiles have no
 * identity beyond their place in the list, so an index from the page holds only until the next
 * rebuild. The own-engine focus narrows all of this to a single technology.
 */
#include "ResearchScreen.h"

#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/finances/FinancesController.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "interface/logo/CustomImageController.h"
#include "interface/tutorial/TutorialController.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"
#include "studio/finances/ActionReports.h"
#include "studio/research/OwnEngineOnboardingController.h"
#include "studio/research/ResearchConditionRows.h"
#include "studio/research/ResearchSelection.h"
#include "studio/research/Researches.h"

#include <QVariantMap>
#include <array>
#include <fmt/format.h>

namespace brannoch {

namespace {
// The key is matched against a technology's categoryKey, while the title is a text key that
// LanguageController turns into the shown name.
struct Category {
    const char* key;
    const char* icon;
    const char* title;
};
// The sections are the technology table's categories; the first, which holds the own engine, also offers the
// locked themes.
constexpr std::array<Category, 6> Categories { {
    { "studio", "groups", "research_category_studio" },
    { "engine", "memory", "research_category_engine" },
    { "graphics", "palette", "research_category_graphics" },
    { "prototyping", "extension", "research_category_prototyping" },
    { "production", "build", "research_category_production" },
    { "post_production", "tune", "research_category_post_production" },
} };
// This limits the locked themes offered at once; the next ones move up as themes are unlocked.
constexpr std::size_t ThemesShown = 4;

} // namespace

ResearchScreen::ResearchScreen(QObject* parent)
    : QObject(parent)
    , _selection(std::make_unique<ResearchSelection>())
{
    // The selection has to exist by now, since Rebuild() reads the remaining money and points from
    // it.
    Rebuild();
}

// Defaulted here, where the included header makes ResearchSelection a complete type, as the
// unique_ptr needs in order to delete it.
ResearchScreen::~ResearchScreen() = default;

bool ResearchScreen::available() const
{
    return Researches::Exists() && CompanyDataController::Exists() && CompanyDataController::CheckTeamFree();
}

bool ResearchScreen::hasSelection() const
{
    return !_selection->Empty();
}

void ResearchScreen::setCategory(int category)
{
    // Under the focus every request turns into category 0, the one that holds the own engine.
    if (_ownEngineFocus)
        category = 0;
    // Only 0 to 5 get through, which keeps the lookup by _category in Rebuild() within bounds.
    // Choices made in another category stay, because only the tiles are rebuilt.
    if (category == _category || category < 0 || category >= static_cast<int>(Categories.size()))
        return;
    _category = category;
    Rebuild();
}

void ResearchScreen::open()
{
    Guarded("Opening the research", [this] {
        if (!Researches::Exists())
            return;
        // The order matters: availability and resources are settled first, then the focus is read,
        // and the new selection is created with it. Replacing the selection drops whatever was
        // chosen before.
        Researches::Instance().UpdateTechnologiesAvailability();
        OwnEngineOnboardingController::EnsureResourcesIfNeeded();
        // While the first own engine is to be researched, nothing else may be chosen.
        _ownEngineFocus = OwnEngineOnboardingController::IsOwnEngineResearchFocused();
        _selection = std::make_unique<ResearchSelection>(_ownEngineFocus);
        if (_ownEngineFocus)
            _category = 0;
        Rebuild();
    });
}

// Returns true when the selection changed. An index out of range, a refused choice, or a "coming"
// or "researched" tile, which matches neither kind below, gives false.
bool ResearchScreen::click(int index)
{
    bool done = false;
    Guarded("Choosing a research", [&] {
        if (index < 0 || index >= _tiles.size())
            return;
        // This is a copy, so it outlives the clearing of _tiles in Rebuild().
        const QVariantMap tile = _tiles.at(index).toMap();
        const std::string key = tile.value("key").toString().toStdString();
        const QString kind = tile.value("kind").toString();
        if (kind == "theme") {
            if (_selection->IsThemeSelected(key)) {
                _selection->DeselectTheme(key);
                done = true;
            } else {
                done = _selection->SelectTheme(key);
            }
        } else if (kind == "technology") {
            if (_selection->IsSelected(key)) {
                _selection->DeselectTechnology(key);
                done = true;
            } else {
                done = _selection->SelectTechnology(key);
            }
        }
        // One choice can alter what the others may still cost, so all tiles are made again, even
        // after a refusal.
        Rebuild();
    });
    return done;
}

bool ResearchScreen::confirm()
{
    bool done = false;
    Guarded("Confirming the research", [&] {
        ResearchSelection::Confirmed confirmed;
        // Confirm() gets the same staff speed that the tiles use for their days. What it puts into
        // confirmed is used only when it succeeds.
        done = Researches::Exists() && _selection->Confirm(Researches::StaffSpeed(), confirmed);
        if (done)
            ActionReports::Current().ReportAction("Researches", confirmed.reportParameters);
        if (done && !confirmed.engineSupportTechnology.empty())
            TutorialController::ShowTip("engine_feature_support");
        Rebuild();
    });
    return done;
}

bool ResearchScreen::cancel()
{
    // This is read before Clear(), which would make it true every time. The first cancel with
    // something chosen only empties the choice and returns false; the next one returns true, and
    // the page may close.
    const bool close = _selection->Empty();
    _selection->Clear();
    Rebuild();
    return close;
}

// Tiles come in a fixed order: locked themes, available technologies, coming ones, then researched
// ones. Without Researches the page still gets its signal, with both lists empty.
void ResearchScreen::Rebuild()
{
    Guarded("Showing the research", [this] {
        _categories.clear();
        _tiles.clear();
        if (!Researches::Exists()) {
            Q_EMIT changed();
            return;
        }
        const Researches& research = Researches::Instance();
        const auto available = research.AvailableTechnologies();
        const auto researched = research.ResearchedTechnologies();
        const auto coming = research.UnavailableTechnologies();
        for (std::size_t i = 0; i < Categories.size(); ++i) {
            const std::string key = Categories[i].key;
            const auto inCategory = [&](const ResearchTechnology* t) { return t->categoryKey == key; };
            // The first category is open at all times. Another needs at least one available or
            // researched technology, so one with nothing but coming technologies stays disabled,
            // and under the focus all five others are.
            const bool enabled = i == 0
                || (!_ownEngineFocus
                    && (std::ranges::any_of(available, inCategory) || std::ranges::any_of(researched, inCategory)));
            _categories.push_back(QVariantMap { { "icon", Categories[i].icon },
                { "text", Q(LanguageController::GetCapString(Categories[i].title)) }, { "enabled", enabled } });
        }
        const std::string category = Categories.at(static_cast<std::size_t>(_category)).key;
        const float speed = Researches::StaffSpeed();
        const std::int64_t moneyLeft = _selection->GetAvailableMoney();
        const std::int32_t pointsLeft = _selection->GetAvailableResearchPoints();
        const auto price = [&](QVariantMap& tile, const ResearchSelection::Costs& costs, bool selected) {
            tile["points"] = Q(StringUtility::FormatInt(costs.points));
            tile["money"] = Q(StringUtility::FormatInt(costs.money));
            tile["days"] = ResearchSelection::Days(costs.days, speed);
            // A chosen tile passes whatever is left, so that it never looks unaffordable while
            // selected. With 30 points left, a tile of 50 fails unless it is the chosen one.
            tile["pointsOk"] = selected || pointsLeft >= costs.points;
            tile["moneyOk"] = selected || moneyLeft >= costs.money;
        };

        if (_category == 0 && !_ownEngineFocus && DataManager::Exists()) {
            std::size_t shown = 0;
            for (const std::string& theme : DataManager::GetThemeKeys()) {
                if (shown == ThemesShown)
                    break;
                // Unlocked themes are skipped before the count, so they use up none of the four
                // places: if the first three keys are unlocked, the search goes on from the
                // fourth.
                if (Researches::CheckThemeUnlocked(theme))
                    continue;
                ++shown;
                QVariantMap tile { { "kind", "theme" }, { "key", Q(theme) },
                    { "title",
                        Q(LanguageController::GetCapString("new_theme") + ": "
                            + LanguageController::GetString(DataManager::GetThemeTitleKey(theme))) },
                    { "sprite", Q(CustomImageController::ThemeSpritePrefix + theme) },
                    { "selected", _selection->IsThemeSelected(theme) } };
                price(tile, ResearchSelection::ThemeCosts(), _selection->IsThemeSelected(theme));
                _tiles.push_back(tile);
            }
        }
        const auto title = [](const ResearchTechnology& technology, std::int32_t level) {
            std::string text = LanguageController::GetCapString(technology.titleKey);
            if (technology.isMultiLevel) {
                // The title names the level to be gained, not the one held: at level 2 of 5 it
                // shows 3, and at level 5 it stays at 5.
                const std::int32_t shown = std::min(level + 1, technology.GetMaxLevel());
                // fmt checks format strings at compile time unless told otherwise; this one comes
                // from the translations, hence fmt::runtime.
                std::string levelText = fmt::format(
                    fmt::runtime(LanguageController::GetString("research_level_of")), shown, technology.GetMaxLevel());
                // The level wraps as one piece, so that a narrow tile never leaves "8)" alone on a line.
                for (std::size_t at = levelText.find(' '); at != std::string::npos; at = levelText.find(' ', at))
                    levelText.replace(at, 1, "\u00a0");
                text += " (" + levelText + ")";
            }
            return Q(text);
        };
        for (const ResearchTechnology* technology : available) {
            if (technology->categoryKey != category
                || (_ownEngineFocus && technology->key != OwnEngineOnboardingController::OwnEngineKey))
                continue;
            const std::int32_t level = Researches::GetTechnologyLevel(technology->key);
            const bool selected = _selection->IsSelected(technology->key);
            QVariantMap tile { { "kind", "technology" }, { "key", Q(technology->key) },
                { "title", title(*technology, level) }, { "sprite", Q(technology->iconKey) },
                { "selected", selected } };
            price(tile, ResearchSelection::NextLevelCosts(*technology), selected);
            _tiles.push_back(tile);
        }
        std::int32_t hidden = 0;
        for (const ResearchTechnology* technology : coming) {
            // Under the focus, coming technologies of every category are counted and none is
            // shown. Otherwise the count takes in only those of the open category that may not be
            // displayed yet.
            if (_ownEngineFocus) {
                ++hidden;
                continue;
            }
            if (technology->categoryKey != category)
                continue;
            if (!technology->CheckCanDisplayUnavaialble()) {
                ++hidden;
                continue;
            }
            QVariantList rows;
            // Each condition becomes a row with its own progress, so the player sees what still
            // holds the technology back.
            for (const ResearchConditionRows::Row& row : ResearchConditionRows::Rows(*technology))
                rows.push_back(
                    QVariantMap { { "sprite", Q(row.icon) }, { "progress", row.Progress() }, { "text", Q(row.text) } });
            _tiles.push_back(QVariantMap { { "kind", "coming" }, { "key", Q(technology->key) },
                { "title", title(*technology, Researches::GetTechnologyLevel(technology->key)) },
                { "icon", "lock_clock" }, { "sprite", Q(technology->iconKey) }, { "selected", false },
                { "conditions", rows } });
        }
        for (const ResearchTechnology* technology : researched) {
            if (technology->categoryKey != category || _ownEngineFocus)
                continue;
            _tiles.push_back(QVariantMap { { "kind", "researched" }, { "key", Q(technology->key) },
                { "title", title(*technology, Researches::GetTechnologyLevel(technology->key)) },
                { "icon", "task_alt" }, { "sprite", Q(technology->iconKey) }, { "selected", false },
                { "status", Q(LanguageController::GetCapString("researched")) } });
        }
        // With nothing hidden the text is empty, so no line about 0 technologies appears.
        _comingText = hidden > 0
            ? Q(fmt::format(fmt::runtime(LanguageController::GetCapString("x_technologies_unavailable")), hidden))
            : QString();
        // Whole thousands once the balance is large, as the HUD shows it.
        const bool thousands = std::abs(FinancesController::Balance()) >= 10'000;
        // The balance decides on the rounding, not the sum left: with a balance of 12,345 and
        // 7,890 left it shows 7,000, but with a balance of 9,999 the full 7,890. The tiles were
        // checked against the exact sum above.
        _moneyLeft = Q(StringUtility::FormatInt(thousands ? moneyLeft / 1000 * 1000 : moneyLeft));
        _pointsLeft = Q(StringUtility::FormatInt(pointsLeft));
        Q_EMIT changed();
    });
}

} // namespace brannoch
