/*
 * Keeps a short list of deeds, newest first, and turns each into a line of text and an icon.
 * ReportAction adds at the front, Start replaces the list with the stored one, and Save writes it
 * back whenever the save event fires. What a deed's parameters mean depends on its type:
 * ReportAction stores them as given and GetActionText relies on their number and order, so a
 * caller that reports a deed and the case that words it must change together.
 */
#include "chronicle/actions/RecentActionsController.h"

#include "chronicle/news/News.h"
#include "core/data/DataManager.h"
#include "core/data/ResearchTechnology.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/text/Format.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "core/time/TimeController.h"
#include "interface/hud/UIController.h"
#include "market/companies/CompaniesController.h"
#include "platform/time/Tweener.h"
#include "studio/research/Researches.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace brannoch {

namespace {
using ActionType = RecentActionsController::ActionType;

// ParseType looks for an exact match here, capitals included. A new action type needs its own
// pair, or its name parses to none.
constexpr std::array<std::pair<std::string_view, ActionType>, 9> TypeNames { {
    { "GameRelease", ActionType::GameRelease },
    { "ConsoleRelease", ActionType::ConsoleRelease },
    { "Researches", ActionType::Researches },
    { "EngineCreation", ActionType::EngineCreation },
    { "OfficeUpgrade", ActionType::OfficeUpgrade },
    { "CompanyBought", ActionType::CompanyBought },
    { "RandomEvent", ActionType::RandomEvent },
    { "DebtReceived", ActionType::DebtReceived },
    { "TaskCompleted", ActionType::TaskCompleted },
} };

/// A purchase entry names at most this many rivals bought on one day.
constexpr std::size_t MaxPurchasesPerEntry = 3;
/// A research line names this many of the most expensive items, then the count.
constexpr std::size_t ResearchNamesShown = 3;

std::string Join(const std::vector<std::string>& names, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += (i == 0 ? "" : ", ") + names.at(i);
    return text;
}

std::string ResearchName(const std::string& key)
{
    const ResearchTechnology* technology = nullptr;
    if (Researches::Exists() && Researches::TryGetTechnology(key, technology) && technology)
        return LanguageController::Localize(technology->titleKey, false);
    // A theme is researched too, and named by its title: its key is no text.
    const std::string& themeTitle = DataManager::GetThemeTitleKey(key);
    return LanguageController::Localize(themeTitle != DataManager::UnknownThemeKey ? themeTitle : key, false);
}

// Up to three parameters are all keys. From four on, the first three are keys and the fourth is
// the count as text: a, b, c and 7 give three names followed by "... (x7)".
std::string ResearchesLine(const std::vector<std::string>& parameters)
{
    if (parameters.size() <= ResearchNamesShown) {
        std::vector<std::string> names;
        for (const std::string& key : parameters)
            names.push_back(ResearchName(key));
        return StringUtility::ToCap(Join(names, names.size()));
    }
    std::vector<std::string> names;
    for (std::size_t i = 0; i < ResearchNamesShown; ++i)
        names.push_back(ResearchName(parameters[i]));
    return StringUtility::ToCap(Join(names, names.size())) + "... (x" + parameters.at(ResearchNamesShown) + ")";
}
} // namespace

RecentActionsController::RecentActionsController() = default;

RecentActionsController::~RecentActionsController()
{
    // A greeting still waiting holds this object's address, so it has to be dropped before the
    // object goes.
    Tweener::Instance().Kill(this);
    _writer.disconnect();
}

void RecentActionsController::ReportAction(ActionType type, std::vector<std::string> parameters)
{
    std::vector<Action>& actions = Instance()._data.actions;
    Action action { type, TimeController::GetDateString(), std::move(parameters) };
    // Only the newest entry can be joined. Buying A, B and C on one day gives one entry of three;
    // a fourth purchase finds it full and starts a new entry, which later ones that day join. Any
    // other deed in between also starts a new entry.
    if (type == ActionType::CompanyBought && !actions.empty()) {
        const Action& newest = actions.front();
        if (newest.type == ActionType::CompanyBought && newest.date == action.date
            && newest.parameters.size() < MaxPurchasesPerEntry) {
            // The names are copied out before the erase because `newest` refers to the element
            // that is removed. A purchase without parameters throws at the next line, while the
            // list is still untouched.
            std::vector<std::string> merged = newest.parameters;
            merged.push_back(action.parameters.at(0));
            action.parameters = std::move(merged);
            actions.erase(actions.begin());
        }
    }
    actions.insert(actions.begin(), std::move(action));
    // The oldest deeds are at the end, so shortening the list drops those.
    if (actions.size() > MaxActions)
        actions.resize(MaxActions);
}

std::optional<RecentActionsController::ActionType> RecentActionsController::ParseType(std::string_view name)
{
    for (const auto& [typeName, type] : TypeNames)
        if (typeName == name)
            return type;
    return std::nullopt;
}

std::string RecentActionsController::GetActionText(ActionType type, const std::vector<std::string>& parameters)
{
    // Each case reads its parameters with at(), so a deed with too few of them throws
    // std::out_of_range. There is no default case: a value outside the enumeration leaves the
    // switch and reaches the throw below.
    switch (type) {
    case ActionType::GameRelease:
    case ActionType::ConsoleRelease:
    case ActionType::EngineCreation:
        return parameters.at(0);
    case ActionType::Researches:
        return ResearchesLine(parameters);
    case ActionType::OfficeUpgrade:
        return LanguageController::Localize("level", true) + " " + parameters.at(0) + " -> " + parameters.at(1) + " ("
            + LanguageController::Localize("capacity", false) + ": " + parameters.at(2) + ")";
    case ActionType::CompanyBought: {
        std::vector<std::string> names;
        for (const std::string& key : parameters)
            names.push_back(CompaniesController::GetCompanyName(key));
        return LanguageController::Localize("bought", true) + ": " + Join(names, names.size());
    }
    case ActionType::RandomEvent:
        return News::GetCapString(parameters.at(0));
    case ActionType::DebtReceived:
        // The parameters are a text key, the sum and the number of months, which is filled into
        // the x_months text.
        return LanguageController::Localize(parameters.at(0), true) + ": " + parameters.at(1) + "$, "
            + Format(LanguageController::Localize("x_months", false), parameters.at(2));
    case ActionType::TaskCompleted:
        return LanguageController::Localize(parameters.at(0), true) + ": +" + parameters.at(1) + "$";
    }
    throw std::invalid_argument("Unknown recent action type " + std::to_string(static_cast<std::int32_t>(type)));
}

const char* RecentActionsController::GetActionIcon(ActionType type)
{
    switch (type) {
    case ActionType::ConsoleRelease:
        return "icon.console";
    case ActionType::Researches:
        return "icon.research";
    case ActionType::EngineCreation:
        return "icon.game_engine";
    case ActionType::OfficeUpgrade:
        return "icon.upgrade";
    case ActionType::CompanyBought:
        return "icon.companies";
    case ActionType::RandomEvent:
        return "icon.world";
    case ActionType::DebtReceived:
    case ActionType::TaskCompleted:
        return "icon.dollar";
    // Shares the final return with any value outside the enumeration, so unlike GetActionText this
    // never throws for an unknown type.
    case ActionType::GameRelease:
        break;
    }
    return "icon.gameplay";
}

void RecentActionsController::Start()
{
    SaveData data;
    std::string json;
    if (SavesController::TryGetString(SaveKey, json))
        data = RecordJson::FromText<SaveData>(json);
    // Parsing is finished by now, so a record that fails to parse leaves the former deeds and
    // writer in place.
    _data = std::move(data);
    _writer.disconnect();
    _writer = SavesController::OnSaveEvent().connect([this] { Save(); });
    // The setting counts as on until the player turns it off. The count is that of the deeds just
    // loaded, so this has to follow the assignment above.
    if (SavesController::GetBoolSetting(ShowSettingKey, true) && _data.actions.size() >= MaxActions)
        ShowRecentActions();
}

void RecentActionsController::ShowRecentActions()
{
    // Asking again within the delay restarts the wait instead of raising the greeting twice.
    Tweener::Instance().Kill(this);
    Tweener::Instance().Delay(this, ShowDelay, [this] { onShow.emit(); });
}

void RecentActionsController::CloseButtonClick()
{
    if (UIController::Exists())
        UIController::Instance().CloseOverlayPanel();
}

void RecentActionsController::DontShowAgainButtonClick()
{
    // The setting is read in Start, so the choice takes effect from the next start of the scene.
    CloseButtonClick();
    SavesController::SetBoolSetting(ShowSettingKey, false);
}

void RecentActionsController::Save() const
{
    SavesController::SetString(SaveKey, RecordJson::ToText(_data));
}

} // namespace brannoch
