#pragma once

#include "core/company/CompanyData.h"
#include "core/company/CompanyServices.h"
#include "core/utility/SoleInstance.h"

#include <cstdint>
#include <sigc++/connection.h>
#include <sigc++/signal.h>
#include <string>
#include <string_view>
#include <vector>

namespace brannoch {

/// The player company's record and the work its staff does: the game project, the one side process, the one
/// contract and the console project. Every part of the game reads and changes the company through here, and the
/// desktop and the launcher follow its two events. One lives in the game scene; its static operations reach it.
class CompanyDataController : public SoleInstance<CompanyDataController, "a company record"> {
public:
    static constexpr const char* FileKey = "company_data";
    static constexpr const char* DefaultName = "Your company";
    static constexpr int RebrandingDays = 60;
    /// The console aspects are rated against no less than this.
    static constexpr int MinConsoleBestAspect = 250000;

    /// `services` must outlive the controller.
    explicit CompanyDataController(CompanyServices& services);
    ~CompanyDataController();

    static const CompanyData& Data() { return Instance()._companyData; }
    bool DataLoaded() const { return _dataLoaded; }

    /// Raised when a game or a console project starts.
    static sigc::signal<void()>& NEW_PROJECT_STARTED_EVENT();
    /// Raised after loading and after every change of the work under way, the games or the consoles.
    static sigc::signal<void()>& APP_MENU_STATE_CHANGED_EVENT();
    static void NotifyAppMenuStateChanged();

    // Identity.
    /// A record without any name gets the default one, which it keeps.
    static std::string GetCompanyName();
    static std::string GetCompanyLogoKey();
    static GradientData GetCompanyLogoGradientData();
    static int GetCompanyFontId();
    static void ApplyCompanyRebranding(
        const std::string& title, int font, const std::string& logoKey, const GradientData& logoGradientData);
    static int GetRebrandingDelay();
    /// The daily step.
    static void DailyUpdate();
    static const std::vector<std::int32_t>& GetNews();
    static void AddNew(int id);

    // Games; an id outside the list throws std::out_of_range.
    static const std::vector<Game>& GetGamesList();
    static int GetGamesNumber();
    static const Game& GetGame(int id);
    static Game& GetGameForUpdate(int id);
    static const Game& GetLastGame();
    static void AddGame(Game game);

    // Engines.
    static const std::vector<GameEngine>& GetEngines();
    static int GetEnginesNumber();
    static const GameEngine& GetLatestEngine();
    /// The engine of that id, or a blank one (what a game without engine gets).
    static const GameEngine& GetEngine(int id);
    static GameEngine GetCurrentProjectEngine();
    static void AddEngine(GameEngine engine);
    static bool CheckEngineFeatureUsed(const std::string& key);

    // Consoles.
    static const std::vector<PlayerConsole>& GetConsolesList();
    static int GetConsolesNumber();
    static const PlayerConsole& GetConsole(int id);
    /// The newest console of exactly this title, or null.
    static const PlayerConsole* GetConsole(const std::string& title);
    /// The same console, to change its sales figures; null when there is none.
    static PlayerConsole* GetConsoleForUpdate(const std::string& title);
    /// The console of that id, to change its sales figures; throws std::out_of_range outside the list.
    static PlayerConsole& GetConsoleForUpdate(int id);
    static void AddConsole(PlayerConsole console);

    // The game project.
    static bool HasProject();
    /// The project with its lists at their fixed lengths, or null.
    static GameProject* GetCurrentProject();
    static void SetGameProject(Game game);
    static void DeleteGameProject();
    static void CancelGameProject();
    static void NormalizeProjectData(GameProject* project);

    // Licences and feature levels.
    static bool CheckHasPlatformLicense(const std::string& key);
    static void AddPlatformLicense(const std::string& key);
    static FloatDictionary& GetFeatureLevels();
    /// The whole level; 1 for a feature never developed.
    static int GetFeatureLevel(std::string_view key);

    // Best values, against which new products are rated.
    static int GetBestTechnology();
    static int GetBestDesign();
    static int GetBestTechnology(const std::string& gameSize);
    static int GetBestDesign(const std::string& gameSize);
    static std::vector<std::int32_t> GetGameBestAspects();
    static int GetGameBestAspect();
    static std::vector<std::int32_t> GetGameBestAspects(const std::string& gameSize);
    static int GetGameBestAspect(const std::string& gameSize);
    static int GetConsoleBestTechnology();
    static int GetConsoleBestDesign();
    static int GetConsoleBestAspect();
    static int GetConsoleBestAspect(int index);

    /// Whether a new game, engine or console may take this name.
    static bool CheckUniqueName(const std::string& name);
    /// True when no game, process, contract or console keeps the staff busy.
    static bool CheckTeamFree();

    // The side development process.
    static bool HasDevelopmentProcess();
    static void AddDevelopmentProcess(const std::string& title, bool localizeTitle, const std::string& progressString,
        const std::string& finishedString, const std::string& icon, int duration, bool generateResearchPoints);
    /// One working day; true on the day the process ends.
    static bool DevelopmentProcessDailyUpdate();
    static float GetDevelopmentProcessProgress();
    static std::string GetDevelopmentProcessTitle();
    static std::string GetDevelopmentProcessProgressString();
    static std::string GetDevelopmentProcessFinishedText();
    static std::string GetDevelopmentProcessIcon();
    static bool GetDevelopmentProcessGenerateResearchPoints();

    // The contract task.
    static bool HasTask();
    static TaskInfo& GetTaskInfo();
    static void AddTask(const std::string& key);
    static void FinishTask();

    // The console project.
    static bool HasConsoleProject();
    static ConsoleProjectInfo& GetConsoleProjectInfo();
    static void AddConsoleProject(PlayerConsole console, int days);

    /// Reads the record of the loaded slot, or starts a new one, and from then on writes it on every save. Throws
    /// RecordError for a record that cannot be read, changing nothing.
    void LoadData();
    void Save();

private:
    static CompanyData& Record() { return Instance()._companyData; }

    CompanyServices& _services;
    CompanyData _companyData;
    /// The record held no name at all (an empty one is kept as it is).
    bool _nameMissing = true;
    bool _dataLoaded = false;
    sigc::connection _saveConnection;
};

} // namespace brannoch
