/*
 * Keeps the company record in memory and passes each change through static operations that reach
 * the one live controller. Operations that start or end work change the record first and raise the
 * events last, so that listeners who read back see the finished state. Rating maxima, the side
 * process, the contract and the console project are worked out by helpers that are handed the
 * record, while panels, rivals and platforms are reached through the services object. LoadData
 * must run before saves are written, since it is what connects Save to the save event.
 */
#include "core/company/CompanyDataController.h"

#include "core/balance/Conversions.h"
#include "core/company/StudioBests.h"
#include "core/company/StudioConsoleProject.h"
#include "core/company/StudioContract.h"
#include "core/company/StudioSideProcess.h"
#include "core/saves/BlankText.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/text/NameKey.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace brannoch {

namespace {

constexpr std::size_t Aspects = StudioBests::Aspects;

// Keeps the order of first addition; adding a key again leaves the list as it is.
void AddOnce(std::vector<std::string>& list, const std::string& key)
{
    if (std::find(list.begin(), list.end(), key) == list.end())
        list.push_back(key);
}

} // namespace

CompanyDataController::CompanyDataController(CompanyServices& services)
    : _services(services)
{ }

CompanyDataController::~CompanyDataController()
{
    // The connected slot captures this object, so a save after its destruction would otherwise
    // call into freed memory.
    _saveConnection.disconnect();
}

sigc::signal<void()>& CompanyDataController::NEW_PROJECT_STARTED_EVENT()
{
    // Created on the first call and independent of the controller, so listeners can connect before
    // a controller exists and stay connected when another takes its place.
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
    // Only a name that was absent is replaced; an empty one is returned as it is. Because the flag
    // is cleared, the next save writes the default name instead of leaving it out.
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
    // With the flag still set, the next GetCompanyName() would overwrite the new title with the
    // default one.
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
    // Stops at 0: a delay of 60 is used up after 60 daily steps, and later steps change nothing.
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
    // Checked before the cast, which would turn -1 into a huge index and lose the id from the
    // message. Ids from the list's size upwards are refused by at().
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

// Takes a finished game into the record: notes the feature levels it was made with, stores it,
// then credits its engine and platforms and raises the best values. The game project itself is
// left alone; removing it is a separate call.
void CompanyDataController::AddGame(Game game)
{
    CompanyDataController& self = Instance();
    CompanyData& data = self._companyData;
    // Whatever levels the caller passed are dropped and taken anew from the company. A level of
    // 2.7 is noted as 2, and a feature without a level gets no entry. Later progress does not
    // alter the noted levels.
    game.featureLevels = IntDictionary();
    for (const std::string& key : game.mechanicsAndFeatures)
        if (const float* level = data.featureLevels.Find(key))
            game.featureLevels.Set(key, Conversions::Truncate(*level));
    data.gamesList.push_back(std::move(game));
    // The argument has been moved from, so the steps below read the stored game. The reference
    // holds only until the list grows again.
    const Game& added = data.gamesList.back();
    // Ids are positions: with four games already listed, the new one is stored fifth and gets id
    // 4.
    const int id = static_cast<int>(data.gamesList.size()) - 1;
    // A negative engine id stands for a game without an engine, and then no engine is credited.
    if (added.engine >= 0 && static_cast<std::size_t>(added.engine) < data.enginesList.size())
        data.enginesList[static_cast<std::size_t>(added.engine)].gamesMade += 1;
    for (const std::string& platform : added.platforms)
        self._services.AddPlatformGame(platform, id);
    StudioBests::RaiseByGame(self._companyData, added);
    NotifyAppMenuStateChanged();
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

const GameEngine& CompanyDataController::GetEngine(int id)
{
    static const GameEngine none;
    const auto& engines = Record().enginesList;
    // A negative id, or any id while there are no engines, gives the shared blank engine. Once
    // there are engines, an id past the end throws from at().
    if (engines.empty() || id < 0)
        return none;
    return engines.at(static_cast<std::size_t>(id));
}

GameEngine CompanyDataController::GetCurrentProjectEngine()
{
    // A null project means there is none to ask about, which is reported as a logic error rather
    // than answered with a blank engine. The result is a copy, so it stays valid when the engine
    // list grows.
    const GameProject* project = GetCurrentProject();
    if (project == nullptr)
        throw std::logic_error("There is no game project");
    return GetEngine(project->game.engine);
}

// Marks everything the engine contains as used before storing it. An engine with coding level 2
// and graphics level 3 adds "coding.2" and "graphics.3" beside its feature keys, which is the form
// CheckEngineFeatureUsed expects.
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
    // Last, because the move empties the lists that the loops above read.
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
    return GetConsoleForUpdate(id);
}

PlayerConsole& CompanyDataController::GetConsoleForUpdate(int id)
{
    if (id < 0)
        throw std::out_of_range("There is no console " + std::to_string(id));
    return Record().consolesList.at(static_cast<std::size_t>(id));
}

const PlayerConsole* CompanyDataController::GetConsole(const std::string& title)
{
    return GetConsoleForUpdate(title);
}

PlayerConsole* CompanyDataController::GetConsoleForUpdate(const std::string& title)
{
    auto& consoles = Record().consolesList;
    // Searched from the back, so of two consoles with the same title the one added later is found.
    // The pointer goes stale when a console is added.
    for (auto console = consoles.rbegin(); console != consoles.rend(); ++console)
        if (console->title == title)
            return &*console;
    return nullptr;
}

void CompanyDataController::AddConsole(PlayerConsole console)
{
    CompanyData& data = Record();
    // Must come before the move, which takes the console's contents away.
    StudioBests::RaiseByConsole(data, console);
    data.consolesList.push_back(std::move(console));
    // Storing the console ends its project: the details go back to their defaults, ready for the
    // next one.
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
    // Repeated on each request, so callers can index the lists without checking their lengths. The
    // pointer leads into the record itself: changes through it are saved, and deleting the project
    // resets the object it points to.
    NormalizeProjectData(&data.currentProject);
    return &data.currentProject;
}

// Replaces any project under way without asking, so callers check first. The new project is
// completed in a local object and then moved in.
void CompanyDataController::SetGameProject(Game game)
{
    CompanyData& data = Record();
    GameProject project;
    project.game = std::move(game);
    project.stage = GameProject::StageStarting;
    NormalizeProjectData(&project);
    data.currentProject = std::move(project);
    // Set before the events, so that a listener calling GetCurrentProject() gets the new project
    // and not null.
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
    // Frees the earlier game for another sequel or prequel. This has to precede the deletion,
    // which wipes sequelGameId. An id outside the game list throws here, with the project still in
    // place.
    if (data.hasProject && data.currentProject.game.isSequelOrPrequel)
        GetGameForUpdate(data.currentProject.game.sequelGameId).sequelMade = false;
    DeleteGameProject();
    Instance()._services.DisableDevelopmentPanel();
}

// Brings every list to its fixed length. Present values stay, missing ones are filled with the
// default and surplus ones are cut: a developmentAspects of just {40} keeps the 40 and is filled
// up with 25s. Running it again changes nothing, so it can be called on each access.
void CompanyDataController::NormalizeProjectData(GameProject* project)
{
    if (project == nullptr)
        return;
    project->incrementalFeatureEffects.resize(8, 0.0f);
    project->keyFeaturesEffect.resize(Aspects, 0);
    project->productionFeaturesEffect.resize(Aspects, 0);
    project->developmentAspects.resize(Aspects, 25);
    project->timelineEffects.resize(Aspects, 0);
    project->developmentAspectsManagementEffectiveness.resize(Aspects, 100);
    if (BlankText::IsBlank(project->game.gameSize))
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
    // Hands out the live dictionary, so changes made through the reference are part of the next
    // save.
    return Record().featureLevels;
}

int CompanyDataController::GetFeatureLevel(std::string_view key)
{
    const float* level = Record().featureLevels.Find(key);
    // A level of 3.9 counts as 3 until it reaches 4.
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
    return StudioBests::BestTechnology(Record(), gameSize);
}

int CompanyDataController::GetBestDesign(const std::string& gameSize)
{
    return StudioBests::BestDesign(Record(), gameSize);
}

std::vector<std::int32_t> CompanyDataController::GetGameBestAspects()
{
    return StudioBests::GameBestAspects(Record());
}

int CompanyDataController::GetGameBestAspect()
{
    return StudioBests::GameBestAspect(Record());
}

std::vector<std::int32_t> CompanyDataController::GetGameBestAspects(const std::string& gameSize)
{
    return StudioBests::GameBestAspects(Record(), gameSize);
}

int CompanyDataController::GetGameBestAspect(const std::string& gameSize)
{
    return StudioBests::GameBestAspect(Record(), gameSize);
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
    return StudioBests::ConsoleBestAspect(Record());
}

int CompanyDataController::GetConsoleBestAspect(int index)
{
    // The floor of 250000 keeps a first console from being rated against a tiny best value.
    return StudioBests::ConsoleBestAspect(Record(), index, MinConsoleBestAspect);
}

// Goes through the company's games, rival games, the company's consoles, platforms and engines,
// and stops at the first clash. The company's games and consoles are compared through NameKey,
// with the wanted key made once; the services receive the name as typed.
bool CompanyDataController::CheckUniqueName(const std::string& name)
{
    const CompanyDataController& self = Instance();
    const CompanyData& data = self._companyData;
    const std::string wanted = NameKey::Of(name);
    for (const Game& game : data.gamesList)
        if (NameKey::Matches(game.title, wanted))
            return false;
    if (!self._services.CheckRivalGameName(name))
        return false;
    for (const PlayerConsole& console : data.consolesList)
        if (NameKey::Matches(console.title, wanted))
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
    // Each kind of work has its own flag, and any one of them makes the team busy.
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
    StudioSideProcess::Start(
        Record(), title, localizeTitle, progressString, finishedString, icon, duration, generateResearchPoints);
    Instance()._services.EnableDevelopmentProcessPanel();
    NotifyAppMenuStateChanged();
}

bool CompanyDataController::DevelopmentProcessDailyUpdate()
{
    // On ordinary days nothing is announced; the event is raised only on the day the process ends,
    // when the caller also gets true.
    if (!StudioSideProcess::DailyUpdate(Record()))
        return false;
    NotifyAppMenuStateChanged();
    return true;
}

float CompanyDataController::GetDevelopmentProcessProgress()
{
    return StudioSideProcess::Progress(Record());
}

std::string CompanyDataController::GetDevelopmentProcessTitle()
{
    return StudioSideProcess::Title(Record());
}

std::string CompanyDataController::GetDevelopmentProcessProgressString()
{
    return StudioSideProcess::ProgressText(Record());
}

std::string CompanyDataController::GetDevelopmentProcessFinishedText()
{
    return StudioSideProcess::FinishedText(Record());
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
    // Returned whether or not a contract is running; HasTask() tells whether its contents count.
    return Record().taskInfo;
}

void CompanyDataController::AddTask(const std::string& key)
{
    StudioContract::Start(Record(), key);
    NotifyAppMenuStateChanged();
}

void CompanyDataController::FinishTask()
{
    StudioContract::Finish(Record());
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
    // The staff speed is asked for once, here at the start, and handed over together with the
    // planned days.
    StudioConsoleProject::Start(self._companyData, std::move(console), days, self._services.ConsoleStaffSpeed());
    self._services.EnableConsoleDevelopmentPanel();
    NEW_PROJECT_STARTED_EVENT().emit();
    NotifyAppMenuStateChanged();
}

// Builds the whole record in a local object and replaces the live one only at the end. A missing
// or blank file gives a fresh company with default values and no name.
void CompanyDataController::LoadData()
{
    CompanyData data;
    bool nameMissing = true;
    std::string text;
    if (SavesController::TryGetFile(FileKey, text) && !BlankText::IsBlank(text)) {
        const RecordJson::Json json = RecordJson::Parse(text);
        RecordJson::Read(json, data, "");
        const auto name = json.find("name");
        // Absent and null both count as no name, while a stored "" is a name and is kept.
        nameMissing = name == json.end() || name->is_null();
        // A stored project may hold a stage outside the known range or lists of other lengths, so
        // both are put right before anyone reads it. Without a project the details are left as
        // read.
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
    // Loading again would otherwise leave two connections, and each save event would write the
    // record twice. Connecting only after a successful load also means that a controller which has
    // loaded nothing writes nothing.
    _saveConnection.disconnect();
    _saveConnection = SavesController::OnSaveEvent().connect([this] { Save(); });
}

void CompanyDataController::Save()
{
    // "None" stays none: a stored record tells an absent name, project or task from an empty one.
    std::vector<std::string_view> absent;
    // Once GetCompanyName() has filled in the default or a rebranding has set a title, the flag is
    // clear and the name is written like any other field.
    if (_nameMissing)
        absent.emplace_back("name");
    if (!_companyData.hasProject)
        absent.emplace_back("currentProject");
    if (!_companyData.hasTask)
        absent.emplace_back("taskInfo");
    SavesController::SetFile(FileKey, RecordJson::ToText(_companyData, absent));
}

} // namespace brannoch
