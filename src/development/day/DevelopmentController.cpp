/*
 * Runs one day of the studio and moves the current project through its stages. A day either adds
 * progress to the stage or, once progress stands at 100, asks the services to open the next step;
 * the stage itself changes in SwitchStage. The project's multipliers are then recomputed into
 * _multipliers, before the staff's update. The project belongs to CompanyDataController and is
 * fetched anew by the methods that need it, while the development speed is static and shared with
 * callers that hold no controller.
 */
#include "development/day/DevelopmentController.h"

#include "core/balance/BalanceValuesController.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/finances/FinancesController.h"
#include "core/random/GameRandom.h"
#include "core/saves/SavesController.h"
#include "development/day/DevelopmentServices.h"
#include "studio/upgrades/Upgrades.h"

#include <algorithm>
#include <cmath>

namespace brannoch {

namespace {
/// Each level of the design or technology points upgrade adds this to its points.
constexpr float UpgradeStep = 0.05f;
/// Console growth rises a little slower than the number of consoles released.
constexpr float ConsoleGrowthPower = 0.9f;

/// The analytics name logged when a project leaves each stage, from stage -1 on.
const char* LeftStageName(std::int32_t stage)
{
    // A null result is also a signal: SwitchStage takes it to mean that no numbered stage follows
    // and sets StageReady. A stage added here therefore changes the project's path as well as the
    // log.
    switch (stage) {
    case -1:
        return "pre_production";
    case 0:
        return "prototyping";
    case 1:
        return "production";
    case 2:
    case 3:
        return "post_production";
    default:
        return nullptr;
    }
}
} // namespace

float DevelopmentController::_developmentSpeedMultiplier = 1;

DevelopmentController::DevelopmentController(DevelopmentServices& services)
    : _services(services)
{ }

DevelopmentController::~DevelopmentController()
{
    // The speed is static and outlives the controller, so without this reset one game's speed
    // would carry over until the next LoadData.
    _developmentSpeedMultiplier = 1;
}

void DevelopmentController::SetDevelopmentSpeedMultiplier(float multiplier)
{
    _developmentSpeedMultiplier = multiplier;
    SavesController::SetFloat(SpeedKey, multiplier);
}

void DevelopmentController::LoadData()
{
    _developmentSpeedMultiplier = SavesController::GetFloat(SpeedKey, 1);
    _cachedPrototypeStageProgress = BalanceValuesController::GetFloat("prototype_stage_progress", 20);
    _cachedEngineSmallMultiplier = BalanceValuesController::GetFloat("engine_small_multiplier", 0.1f);
    _cachedEngineMediumMultiplier = BalanceValuesController::GetFloat("engine_medium_multiplier", 0.075f);
    _cachedEngineAaaMultiplier = BalanceValuesController::GetFloat("engine_aaa_multiplier", 0.05f);
    _multiplierValues = DevelopmentMultipliers::Values::Load();
    _services.RefreshCards();
}

void DevelopmentController::DailyUpdate()
{
    // The order matters: a pause set by the project keeps the staff off it today, and the contract's check sees
    // what the staff made today.
    UpdateDevelopment();
    if (const GameProject* project = CompanyDataController::GetCurrentProject(); project && !project->paused)
        UpdateProjectMultipliers();
    _services.EmployeesUpdate();
    _services.UpdateDevelopmentProcess();
    _services.UpdateTask();
    _services.UpdateConsoleDevelopment();
}

void DevelopmentController::UpdateDevelopment()
{
    if (!CompanyDataController::HasProject())
        return;
    GameProject& project = *CompanyDataController::GetCurrentProject();
    // The pause is decided afresh each day. It is lifted here, and HandleStageCompletion sets it
    // again if the balance is still not above zero, so a project resumes by itself on the first
    // day there is money.
    project.paused = false;
    if (project.stageProgress >= 100) {
        HandleStageCompletion(project);
    } else if (_services.AnyEmployeeWorking()) {
        // Progress stops at exactly 100 and the stage is handled on the next daily update, not
        // today: 95 plus 20 is stored as 100, and tomorrow takes the branch above. With nobody
        // working the project stands still.
        project.stageProgress = std::clamp(project.stageProgress + CalculateStageProgress(project), 0.0f, 100.0f);
    }
    // The project is looked up again because the stage handling above runs service code; the
    // reference taken earlier is not used past that point.
    if (CompanyDataController::HasProject())
        _services.ProjectChanged(false);
}

float DevelopmentController::CalculateStageProgress(const GameProject& project) const
{
    // Stage -1 moves by a fixed amount, so the default of 20 fills it in five working days
    // whatever the staff's speed. Stage 1 draws a random number on each call, so asking twice
    // gives two different answers. A stage outside -1 to 3 makes no progress.
    switch (project.stage) {
    case -1:
        return _cachedPrototypeStageProgress;
    case 1:
        return CalculateProductionStageProgress(project);
    case 0:
    case 2:
    case 3:
        return _services.StaffSpeed(true, false, false) * project.stageAddProgress;
    default:
        return 0;
    }
}

float DevelopmentController::CalculateProductionStageProgress(const GameProject& project) const
{
    const std::string& size = project.game.gameSize;
    float random = 0;
    float multiplier = 0;
    // Bigger games draw from lower ranges. With the other factors at 1, a small game needs about
    // 17 to 25 days to reach 100, a medium one 25 to 40 and an AAA one 50 to 67.
    if (size == "Small") {
        random = GameRandom::Range(4.0f, 6.0f);
        multiplier = _cachedEngineSmallMultiplier;
    } else if (size == "Medium") {
        random = GameRandom::Range(2.5f, 4.0f);
        multiplier = _cachedEngineMediumMultiplier;
    } else if (size == "AAA") {
        random = GameRandom::Range(1.5f, 2.0f);
        multiplier = _cachedEngineAaaMultiplier;
    } else {
        // Any other size gets a plain random amount, with no part for the engine, the feature
        // effects or the staff's speed.
        return GameRandom::Range(4.0f, 7.0f);
    }
    const GameEngine& engine = CompanyDataController::GetEngine(project.game.engine);
    // The effect is a percentage: 10 becomes a factor of 1.1. For a small game with a draw of 5,
    // engine multiplier 0.1, usability level 2 and staff speed 1, the day gives 1.1 * 5 * 1.2 =
    // 6.6.
    const float timeFactor = project.incrementalFeatureEffects.at(7) / 100 + 1;
    return timeFactor
        * (random * (multiplier * static_cast<float>(engine.usabilityLevel) + 1)
            * _services.StaffSpeed(true, false, false));
}

void DevelopmentController::HandleStageCompletion(GameProject& project)
{
    switch (project.stage) {
    case -1:
    case 1:
        // Only leaving stages -1 and 1 requires money. While the awards are shown nothing is
        // started, and the project stays at 100, so the same step is tried again the next day.
        if (FinancesController::Balance() <= 0) {
            project.paused = true;
        } else if (!_services.AwardsShown()) {
            if (project.stage == -1)
                _services.StartPrototypingMiniGame();
            else
                _services.StartProductionStage();
        }
        break;
    case 0:
        if (!_services.AwardsShown())
            _services.FinishPrototypingStage();
        break;
    case 2:
        if (!_services.AwardsShown() && !_services.StartPostProduction()) {
            // When StartPostProduction returns false, stage 3 is skipped: the stage is set to 3
            // first so that SwitchStage carries it on to 4, and "post_production" is logged once
            // for the two. The awards test comes first in the condition, so StartPostProduction is
            // not called while they are shown.
            project.stage = 3;
            SwitchStage();
        }
        break;
    case 3:
        SwitchStage();
        break;
    default:
        break;
    }
}

void DevelopmentController::SwitchStage()
{
    if (!CompanyDataController::HasProject())
        return;
    GameProject& project = *CompanyDataController::GetCurrentProject();
    const char* left = LeftStageName(project.stage);
    if (left != nullptr) {
        ++project.stage;
        _services.LogStageCompleted(left);
    } else {
        project.stage = GameProject::StageReady;
    }
    // Without this reset the new stage would start at 100 and count as finished on the next day.
    project.stageProgress = 0;
    // The stage is read after the change, so the flag is true just when the project has entered
    // stage 1.
    _services.ProjectChanged(project.stage == 1);
}

bool DevelopmentController::InDevelopmentStage()
{
    if (!CompanyDataController::HasProject())
        return false;
    const GameProject& project = *CompanyDataController::GetCurrentProject();
    return !project.paused && project.stageProgress >= 100;
}

void DevelopmentController::UpdateProjectMultipliers()
{
    // Each helper writes its own part of _multipliers and reads none of the others' results.
    // DailyUpdate skips this call when there is no project or it is paused, so the previous values
    // stay; a direct call without a project sets them all to 1.
    const GameProject* project = CompanyDataController::GetCurrentProject();
    UpdateFeatureLevelsMultiplier(project);
    UpdateFeaturePriceMultiplier(project);
    UpdateEngineMultiplier(project);
    UpdateStageMultiplier(project);
    UpdateAspectsManagementMultipliers(project);
    UpdateTechnologyToDesignRatio(project);
}

void DevelopmentController::UpdateFeatureLevelsMultiplier(const GameProject* project)
{
    if (!project) {
        _multipliers.featureLevels = 1;
        return;
    }
    std::vector<std::int32_t> levels;
    for (const std::string& key : DevelopmentMultipliers::FeaturesInWork(*project))
        levels.push_back(CompanyDataController::GetFeatureLevel(key));
    const float graphics
        = BalanceValuesController::GRAPHICS_TECHNOLOGY_MULTIPLIERS().Get(project->game.graphicsTechnology, 1.0f);
    _multipliers.featureLevels = DevelopmentMultipliers::FeatureLevels(levels, graphics, _multiplierValues);
}

void DevelopmentController::UpdateFeaturePriceMultiplier(const GameProject* project)
{
    if (!project) {
        _multipliers.featurePrice = 1;
        return;
    }
    std::vector<std::int32_t> prices;
    for (const std::string& key : DevelopmentMultipliers::FeaturesInWork(*project)) {
        // A feature that cannot be looked up is left out rather than priced at 0, because a price
        // below the money divisor lowers the sum in FeaturePrice.
        if (const GameFeature* feature = DataManager::Exists() ? DataManager::GetFeature(key) : nullptr)
            prices.push_back(feature->moneyRequired);
    }
    _multipliers.featurePrice = DevelopmentMultipliers::FeaturePrice(prices, project->stage, _multiplierValues);
}

void DevelopmentController::UpdateEngineMultiplier(const GameProject* project)
{
    if (!project) {
        _multipliers.engine = 1;
        return;
    }
    // A negative index means the game has no engine, and GetEngine must not be asked for it.
    const bool hasEngine = project->game.engine >= 0;
    const std::int32_t gamesMade = hasEngine ? CompanyDataController::GetEngine(project->game.engine).gamesMade : 0;
    _multipliers.engine = DevelopmentMultipliers::Engine(
        hasEngine, gamesMade, CompanyDataController::GetGamesNumber(), _multiplierValues);
}

void DevelopmentController::UpdateStageMultiplier(const GameProject* project)
{
    _multipliers.stage = project ? DevelopmentMultipliers::Stage(*project, _multiplierValues) : 1.0f;
}

void DevelopmentController::UpdateAspectsManagementMultipliers(const GameProject* project)
{
    _multipliers.aspectManagement = project ? DevelopmentMultipliers::AspectsManagement(*project, _multiplierValues)
                                            : std::array<float, 4> { 1, 1, 1, 1 };
}

void DevelopmentController::UpdateTechnologyToDesignRatio(const GameProject* project)
{
    const auto [technology, design] = project ? DevelopmentMultipliers::TechnologyAndDesign(*project, _multiplierValues)
                                              : std::pair<float, float> { 1.0f, 1.0f };
    _multipliers.technology = technology;
    _multipliers.design = design;
}

float DevelopmentController::GetTechnologyPointsMultiplier()
{
    // Level 3 gives 1 + 0.05 * 3 = 1.15.
    return Upgrades::Exists()
        ? 1.0f + UpgradeStep * static_cast<float>(Upgrades::GetSpecialResearchLevel("technology_points"))
        : 1.0f;
}

float DevelopmentController::GetDesignPointsMultiplier()
{
    return Upgrades::Exists()
        ? 1.0f + UpgradeStep * static_cast<float>(Upgrades::GetSpecialResearchLevel("design_points"))
        : 1.0f;
}

float DevelopmentController::GetConsoleGrowthMultiplier()
{
    const float perConsole = BalanceValuesController::GetFloat("console_growth_per_released_console", 0.08f);
    const int consoles = CompanyDataController::Exists() ? CompanyDataController::GetConsolesNumber() : 0;
    // With the default 0.08, five released consoles give 1.4 to the power 0.9, about 1.35. With
    // none, or without company data, the result is exactly 1.
    return std::pow(1.0f + perConsole * static_cast<float>(consoles), ConsoleGrowthPower);
}

} // namespace brannoch
