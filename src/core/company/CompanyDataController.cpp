#include "core/company/CompanyDataController.h"

#include "core/balance/Conversions.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/text/LanguageController.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace brannoch {

namespace {

constexpr std::size_t Aspects = 4;
constexpr std::size_t Sizes = 3;

std::string LowerTrimmed(const std::string& text)
{
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto first = std::find_if_not(text.begin(), text.end(), blank);
    auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    std::string result = first < last ? std::string(first, last) : std::string();
    std::transform(result.begin(), result.end(), result.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

bool IsBlank(const std::string& text)
{
    return LowerTrimmed(text).empty();
}

template <typename Value> void FitLength(std::vector<Value>& values, std::size_t length, Value fill)
{
    values.resize(length, fill);
}

/// A best-value list of the wrong length is started afresh at zero before it is raised.
void Repair(std::vector<std::int32_t>& values, std::size_t length)
{
    if (values.size() != length)
        values.assign(length, 0);
}

void AddOnce(std::vector<std::string>& list, const std::string& key)
{
    if (std::find(list.begin(), list.end(), key) == list.end())
        list.push_back(key);
}

std::int32_t Largest(const std::vector<std::int32_t>& values)
{
    return *std::max_element(values.begin(), values.end());
}

} // namespace

CompanyDataController::CompanyDataController(CompanyServices& services)
    : _services(services)
{
    if (_instance != nullptr)
        throw std::logic_error("There is already a company record");
    _instance = this;
}

CompanyDataController::~CompanyDataController()
{
    _saveConnection.disconnect();
    _instance = nullptr;
}

CompanyDataController& CompanyDataController::Instance()
{
    if (_instance == nullptr)
        throw std::logic_error("There is no company record");
    return *_instance;
}

bool CompanyDataController::Exists()
{
    return _instance != nullptr;
}

sigc::signal<void()>& CompanyDataController::NEW_PROJECT_STARTED_EVENT()
{
    static sigc::signal<void()> event;
    return event;
}

sigc::signal<void()>& CompanyDataController::APP_MENU_STATE_CHANGED_EVENT()
{
    static sigc::signal<void()> event;
    return event;
}

void CompanyDataController::NotifyAppMenuStateChanged()
{
    APP_MENU_STATE_CHANGED_EVENT().emit();
}

std::string CompanyDataController::GetCompanyName()
{
    CompanyDataController& self = Instance();
    if (self._nameMissing) {
        self._companyData.name = DefaultName;
        self._nameMissing = false;
    }
    return self._companyData.name;
}

std::string CompanyDataController::GetCompanyLogoKey()
{
    return Record().logoKey;
}
GradientData CompanyDataController::GetCompanyLogoGradientData()
{
    return Record().logoGradientData;
}
int CompanyDataController::GetCompanyFontId()
{
    return Record().titleFont;
}

void CompanyDataController::ApplyCompanyRebranding(
    const std::string& title, int font, const std::string& logoKey, const GradientData& logoGradientData)
{
    CompanyData& data = Record();
    data.name = title;
    Instance()._nameMissing = false;
    data.titleFont = font;
    data.logoKey = logoKey;
    data.logoGradientData = logoGradientData;
    data.rebrandingDelay = RebrandingDays;
}

int CompanyDataController::GetRebrandingDelay()
{
    return Record().rebrandingDelay;
}

void CompanyDataController::DailyUpdate()
{
    CompanyData& data = Record();
    if (data.rebrandingDelay > 0)
        --data.rebrandingDelay;
}

const std::vector<std::int32_t>& CompanyDataController::GetNews()
{
    return Record().news;
}
void CompanyDataController::AddNew(int id)
{
    Record().news.push_back(id);
}

const std::vector<Game>& CompanyDataController::GetGamesList()
{
    return Record().gamesList;
}
int CompanyDataController::GetGamesNumber()
{
    return static_cast<int>(Record().gamesList.size());
}

const Game& CompanyDataController::GetGame(int id)
{
    return GetGameForUpdate(id);
}

Game& CompanyDataController::GetGameForUpdate(int id)
{
    if (id < 0)
        throw std::out_of_range("There is no game " + std::to_string(id));
    return Record().gamesList.at(static_cast<std::size_t>(id));
}

const Game& CompanyDataController::GetLastGame()
{
    const auto& games = Record().gamesList;
    if (games.empty())
        throw std::out_of_range("The company has released no game");
    return games.back();
}

void CompanyDataController::AddGame(Game game)
{
    CompanyDataController& self = Instance();
    CompanyData& data = self._companyData;
    game.featureLevels = IntDictionary();
    for (const std::string& key : game.mechanicsAndFeatures)
        if (const float* level = data.featureLevels.Find(key))
            game.featureLevels.Set(key, Conversions::Truncate(*level));
    data.gamesList.push_back(std::move(game));
    const Game& added = data.gamesList.back();
    const int id = static_cast<int>(data.gamesList.size()) - 1;
    if (added.engine >= 0 && static_cast<std::size_t>(added.engine) < data.enginesList.size())
        data.enginesList[static_cast<std::size_t>(added.engine)].gamesMade += 1;
    for (const std::string& platform : added.platforms)
        self._services.AddPlatformGame(platform, id);
    self.UpdateGameMaxAspects(added);
    NotifyAppMenuStateChanged();
}

int CompanyDataController::SizeIndex(const std::string& gameSize)
{
    if (gameSize == "Small")
        return 0;
    if (gameSize == "Medium")
        return 1;
    return 2;
}

void CompanyDataController::UpdateGameMaxAspects(const Game& game)
{
    CompanyData& data = _companyData;
    const std::vector<std::int32_t> aspects { game.gameplay, game.visuals, game.narrative, game.polish };
    data.maxTechnology = std::max(data.maxTechnology, game.technology);
    data.maxDesign = std::max(data.maxDesign, game.design);
    Repair(data.gameBestAspects, Aspects);
    for (std::size_t i = 0; i < Aspects; ++i)
        data.gameBestAspects[i] = std::max(data.gameBestAspects[i], aspects[i]);

    const auto size = static_cast<std::size_t>(SizeIndex(game.gameSize));
    Repair(data.maxTechnologyByGameSize, Sizes);
    Repair(data.maxDesignByGameSize, Sizes);
    Repair(data.maxAspectsByGameSize, Aspects * Sizes);
    data.maxTechnologyByGameSize[size] = std::max(data.maxTechnologyByGameSize[size], game.technology);
    data.maxDesignByGameSize[size] = std::max(data.maxDesignByGameSize[size], game.design);
    for (std::size_t i = 0; i < Aspects; ++i) {
        std::int32_t& best = data.maxAspectsByGameSize[size * Aspects + i];
        best = std::max(best, aspects[i]);
    }
}

const std::vector<GameEngine>& CompanyDataController::GetEngines()
{
    return Record().enginesList;
}
int CompanyDataController::GetEnginesNumber()
{
    return static_cast<int>(Record().enginesList.size());
}

const GameEngine& CompanyDataController::GetLatestEngine()
{
    const auto& engines = Record().enginesList;
    if (engines.empty())
        throw std::out_of_range("The company has built no engine");
    return engines.back();
}

GameEngine CompanyDataController::GetEngine(int id)
{
    const auto& engines = Record().enginesList;
    if (engines.empty() || id < 0)
        return GameEngine();
    return engines.at(static_cast<std::size_t>(id));
}

GameEngine CompanyDataController::GetCurrentProjectEngine()
{
    const GameProject* project = GetCurrentProject();
    if (project == nullptr)
        throw std::logic_error("There is no game project");
    return GetEngine(project->game.engine);
}

void CompanyDataController::AddEngine(GameEngine engine)
{
    CompanyData& data = Record();
    auto& used = data.engineFeaturesUsed;
    for (const std::string& key : engine.supportedFeatures)
        AddOnce(used, key);
    AddOnce(used, "coding." + std::to_string(engine.codingLevel));
    AddOnce(used, "graphics." + std::to_string(engine.graphicsLevel));
    AddOnce(used, "optimization." + std::to_string(engine.optimizationLevel));
    AddOnce(used, "usability." + std::to_string(engine.usabilityLevel));
    // Graphics technologies share the prefix of the graphics levels; the engine designer asks for both kinds.
    for (const std::int32_t technology : engine.graphicsTechnologies)
        AddOnce(used, "graphics." + std::to_string(technology));
    data.enginesList.push_back(std::move(engine));
}

bool CompanyDataController::CheckEngineFeatureUsed(const std::string& key)
{
    const auto& used = Record().engineFeaturesUsed;
    return std::find(used.begin(), used.end(), key) != used.end();
}

const std::vector<PlayerConsole>& CompanyDataController::GetConsolesList()
{
    return Record().consolesList;
}
int CompanyDataController::GetConsolesNumber()
{
    return static_cast<int>(Record().consolesList.size());
}

const PlayerConsole& CompanyDataController::GetConsole(int id)
{
    if (id < 0)
        throw std::out_of_range("There is no console " + std::to_string(id));
    return Record().consolesList.at(static_cast<std::size_t>(id));
}

PlayerConsole& CompanyDataController::GetConsoleForUpdate(int id)
{
    if (id < 0)
        throw std::out_of_range("There is no console " + std::to_string(id));
    return Record().consolesList.at(static_cast<std::size_t>(id));
}

const PlayerConsole* CompanyDataController::GetConsole(const std::string& title)
{
    const auto& consoles = Record().consolesList;
    for (auto console = consoles.rbegin(); console != consoles.rend(); ++console)
        if (console->title == title)
            return &*console;
    return nullptr;
}

PlayerConsole* CompanyDataController::GetConsoleForUpdate(const std::string& title)
{
    auto& consoles = Record().consolesList;
    for (auto console = consoles.rbegin(); console != consoles.rend(); ++console)
        if (console->title == title)
            return &*console;
    return nullptr;
}

void CompanyDataController::AddConsole(PlayerConsole console)
{
    CompanyData& data = Record();
    data.maxConsoleTechnology = std::max(data.maxConsoleTechnology, console.technology);
    data.maxConsoleDesign = std::max(data.maxConsoleDesign, console.design);
    Repair(data.consoleBestAspects, Aspects);
    for (std::size_t i = 0; i < Aspects && i < console.consoleAspects.size(); ++i)
        data.consoleBestAspects[i] = std::max(data.consoleBestAspects[i], console.consoleAspects[i]);
    data.consolesList.push_back(std::move(console));
    data.consoleProjectInfo = ConsoleProjectInfo();
    NotifyAppMenuStateChanged();
}

bool CompanyDataController::HasProject()
{
    return Record().hasProject;
}

GameProject* CompanyDataController::GetCurrentProject()
{
    CompanyData& data = Record();
    if (!data.hasProject)
        return nullptr;
    NormalizeProjectData(&data.currentProject);
    return &data.currentProject;
}

void CompanyDataController::SetGameProject(Game game)
{
    CompanyData& data = Record();
    GameProject project;
    project.game = std::move(game);
    project.stage = GameProject::StageStarting;
    NormalizeProjectData(&project);
    data.currentProject = std::move(project);
    data.hasProject = true;
    NEW_PROJECT_STARTED_EVENT().emit();
    NotifyAppMenuStateChanged();
}

void CompanyDataController::DeleteGameProject()
{
    CompanyData& data = Record();
    data.currentProject = GameProject();
    data.hasProject = false;
    NotifyAppMenuStateChanged();
}

void CompanyDataController::CancelGameProject()
{
    CompanyData& data = Record();
    if (data.hasProject && data.currentProject.game.isSequelOrPrequel)
        GetGameForUpdate(data.currentProject.game.sequelGameId).sequelMade = false;
    DeleteGameProject();
    Instance()._services.DisableDevelopmentPanel();
}

void CompanyDataController::NormalizeProjectData(GameProject* project)
{
    if (project == nullptr)
        return;
    FitLength(project->incrementalFeatureEffects, 8, 0.0f);
    FitLength(project->keyFeaturesEffect, Aspects, 0);
    FitLength(project->productionFeaturesEffect, Aspects, 0);
    FitLength(project->developmentAspects, Aspects, 25);
    FitLength(project->timelineEffects, Aspects, 0);
    FitLength(project->developmentAspectsManagementEffectiveness, Aspects, 100);
    if (IsBlank(project->game.gameSize))
        project->game.gameSize = "Small";
}

bool CompanyDataController::CheckHasPlatformLicense(const std::string& key)
{
    const auto& licences = Record().platformLicenses;
    return std::find(licences.begin(), licences.end(), key) != licences.end();
}

void CompanyDataController::AddPlatformLicense(const std::string& key)
{
    AddOnce(Record().platformLicenses, key);
}

FloatDictionary& CompanyDataController::GetFeatureLevels()
{
    return Record().featureLevels;
}

int CompanyDataController::GetFeatureLevel(const std::string& key)
{
    const float* level = Record().featureLevels.Find(key);
    return level == nullptr ? 1 : Conversions::Truncate(*level);
}

int CompanyDataController::GetBestTechnology()
{
    return Record().maxTechnology;
}
int CompanyDataController::GetBestDesign()
{
    return Record().maxDesign;
}

int CompanyDataController::GetBestTechnology(const std::string& gameSize)
{
    const CompanyData& data = Record();
    const auto size = static_cast<std::size_t>(SizeIndex(gameSize));
    if (size == 2 || data.maxTechnologyByGameSize.size() != Sizes || data.maxTechnologyByGameSize[size] == 0)
        return data.maxTechnology;
    return data.maxTechnologyByGameSize[size];
}

int CompanyDataController::GetBestDesign(const std::string& gameSize)
{
    const CompanyData& data = Record();
    const auto size = static_cast<std::size_t>(SizeIndex(gameSize));
    if (size == 2 || data.maxDesignByGameSize.size() != Sizes || data.maxDesignByGameSize[size] == 0)
        return data.maxDesign;
    return data.maxDesignByGameSize[size];
}

std::vector<std::int32_t> CompanyDataController::GetGameBestAspects()
{
    const auto& best = Record().gameBestAspects;
    return best.size() == Aspects ? best : std::vector<std::int32_t>(Aspects, 0);
}

int CompanyDataController::GetGameBestAspect()
{
    const auto& best = Record().gameBestAspects;
    return best.size() == Aspects ? Largest(best) : 1;
}

std::vector<std::int32_t> CompanyDataController::GetGameBestAspects(const std::string& gameSize)
{
    const auto& bySize = Record().maxAspectsByGameSize;
    const auto size = static_cast<std::size_t>(SizeIndex(gameSize));
    if (size == 2 || bySize.size() != Aspects * Sizes)
        return GetGameBestAspects();
    const auto first = bySize.begin() + static_cast<std::ptrdiff_t>(size * Aspects);
    std::vector<std::int32_t> chosen(first, first + static_cast<std::ptrdiff_t>(Aspects));
    std::int64_t sum = 0;
    for (const std::int32_t value : chosen)
        sum += value;
    return sum == 0 ? GetGameBestAspects() : chosen;
}

int CompanyDataController::GetGameBestAspect(const std::string& gameSize)
{
    return Largest(GetGameBestAspects(gameSize));
}

int CompanyDataController::GetConsoleBestTechnology()
{
    return Record().maxConsoleTechnology;
}
int CompanyDataController::GetConsoleBestDesign()
{
    return Record().maxConsoleDesign;
}

int CompanyDataController::GetConsoleBestAspect()
{
    const auto& best = Record().consoleBestAspects;
    return best.size() == Aspects ? Largest(best) : 1;
}

int CompanyDataController::GetConsoleBestAspect(int index)
{
    const auto& best = Record().consoleBestAspects;
    const int value = (index >= 0 && static_cast<std::size_t>(index) < Aspects && best.size() == Aspects)
        ? best[static_cast<std::size_t>(index)]
        : GetConsoleBestAspect();
    return std::max(value, MinConsoleBestAspect);
}

bool CompanyDataController::CheckUniqueName(const std::string& name)
{
    const CompanyDataController& self = Instance();
    const CompanyData& data = self._companyData;
    const std::string wanted = LowerTrimmed(name);
    for (const Game& game : data.gamesList)
        if (LowerTrimmed(game.title) == wanted)
            return false;
    if (!self._services.CheckRivalGameName(name))
        return false;
    for (const PlayerConsole& console : data.consolesList)
        if (LowerTrimmed(console.title) == wanted)
            return false;
    if (!self._services.CheckPlatformName(name))
        return false;
    for (const GameEngine& engine : data.enginesList)
        if (engine.name == name)
            return false;
    return true;
}

bool CompanyDataController::CheckTeamFree()
{
    const CompanyData& data = Record();
    return !data.hasDevelopmentProcess && !data.hasProject && !data.hasTask && !data.consoleProjectInfo.hasProject;
}

bool CompanyDataController::HasDevelopmentProcess()
{
    return Record().hasDevelopmentProcess;
}

void CompanyDataController::AddDevelopmentProcess(const std::string& title, bool localizeTitle,
    const std::string& progressString, const std::string& finishedString, const std::string& icon, int duration,
    bool generateResearchPoints)
{
    CompanyData& data = Record();
    data.hasDevelopmentProcess = true;
    data.developmentProcessDaysPassed = 0;
    data.developmentProcessDuration = duration;
    data.developmentProcessTitleLocalized = localizeTitle;
    data.developmentProcessTitle = title;
    data.developmentProcessProgressText = progressString;
    data.developmentProcessIcon = icon;
    data.developmentProcessFinishedText = finishedString;
    data.developmentProcessGenerateResearchPoints = generateResearchPoints;
    Instance()._services.EnableDevelopmentProcessPanel();
    NotifyAppMenuStateChanged();
}

bool CompanyDataController::DevelopmentProcessDailyUpdate()
{
    CompanyData& data = Record();
    if (!data.hasDevelopmentProcess)
        return false;
    data.developmentProcessDaysPassed += 1;
    if (data.developmentProcessDaysPassed < data.developmentProcessDuration)
        return false;
    data.hasDevelopmentProcess = false;
    NotifyAppMenuStateChanged();
    return true;
}

float CompanyDataController::GetDevelopmentProcessProgress()
{
    const CompanyData& data = Record();
    if (data.developmentProcessDuration == 0)
        return 0;
    return static_cast<float>(data.developmentProcessDaysPassed) / static_cast<float>(data.developmentProcessDuration);
}

std::string CompanyDataController::GetDevelopmentProcessTitle()
{
    const CompanyData& data = Record();
    return data.developmentProcessTitleLocalized ? LanguageController::GetCapString(data.developmentProcessTitle)
                                                 : data.developmentProcessTitle;
}

std::string CompanyDataController::GetDevelopmentProcessProgressString()
{
    return LanguageController::GetCapString(Record().developmentProcessProgressText);
}

std::string CompanyDataController::GetDevelopmentProcessFinishedText()
{
    return LanguageController::GetCapString(Record().developmentProcessFinishedText);
}

std::string CompanyDataController::GetDevelopmentProcessIcon()
{
    return Record().developmentProcessIcon;
}

bool CompanyDataController::GetDevelopmentProcessGenerateResearchPoints()
{
    return Record().developmentProcessGenerateResearchPoints;
}

bool CompanyDataController::HasTask()
{
    return Record().hasTask;
}
TaskInfo& CompanyDataController::GetTaskInfo()
{
    return Record().taskInfo;
}

void CompanyDataController::AddTask(const std::string& key)
{
    CompanyData& data = Record();
    data.hasTask = true;
    data.taskInfo = TaskInfo();
    data.taskInfo.key = key;
    NotifyAppMenuStateChanged();
}

void CompanyDataController::FinishTask()
{
    CompanyData& data = Record();
    data.taskInfo = TaskInfo();
    data.hasTask = false;
    NotifyAppMenuStateChanged();
}

bool CompanyDataController::HasConsoleProject()
{
    return Record().consoleProjectInfo.hasProject;
}
ConsoleProjectInfo& CompanyDataController::GetConsoleProjectInfo()
{
    return Record().consoleProjectInfo;
}

void CompanyDataController::AddConsoleProject(PlayerConsole console, int days)
{
    CompanyDataController& self = Instance();
    const float speed = self._services.ConsoleStaffSpeed();
    if (days <= 0 || !(speed > 0))
        throw std::invalid_argument("A console project needs days and a staff speed above 0");
    ConsoleProjectInfo info;
    info.hasProject = true;
    info.console = std::move(console);
    info.progress = 0;
    info.addProgress = 100.0f / static_cast<float>(days) / speed;
    self._companyData.consoleProjectInfo = std::move(info);
    self._services.EnableConsoleDevelopmentPanel();
    NEW_PROJECT_STARTED_EVENT().emit();
    NotifyAppMenuStateChanged();
}

void CompanyDataController::LoadData()
{
    CompanyData data;
    bool nameMissing = true;
    std::string text;
    if (SavesController::TryGetFile(FileKey, text) && !IsBlank(text)) {
        const RecordJson::Json json = RecordJson::Parse(text);
        RecordJson::Read(json, data, "");
        const auto name = json.find("name");
        nameMissing = name == json.end() || name->is_null();
        if (data.hasProject) {
            data.currentProject.stage
                = std::clamp(data.currentProject.stage, GameProject::StageStarting, GameProject::StageReady);
            NormalizeProjectData(&data.currentProject);
        }
    }
    // Read first, switch after: a record that fails leaves the company as it was and writes nothing new.
    _companyData = std::move(data);
    _nameMissing = nameMissing;
    _dataLoaded = true;
    NotifyAppMenuStateChanged();
    _saveConnection.disconnect();
    _saveConnection = SavesController::OnSaveEvent().connect([this] { Save(); });
}

void CompanyDataController::Save()
{
    RecordJson::Json json = RecordJson::Write(_companyData);
    // "None" stays none: a stored record tells an absent name, project or task from an empty one.
    if (_nameMissing)
        json["name"] = nullptr;
    if (!_companyData.hasProject)
        json["currentProject"] = nullptr;
    if (!_companyData.hasTask)
        json["taskInfo"] = nullptr;
    SavesController::SetFile(FileKey, json.dump(-1, ' ', false, RecordJson::Json::error_handler_t::replace));
}

} // namespace brannoch
