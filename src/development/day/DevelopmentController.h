#pragma once

#include "core/utility/SoleInstance.h"
#include "development/day/DevelopmentMultipliers.h"
#include "development/workday/WorkdayMultipliers.h"

#include <cstdint>
#include <string>

namespace brannoch {

class DevelopmentServices;
struct GameProject;

/// The studio's working day: the game project moves on by the day's stage progress and, at 100 %, hands over to
/// the screen that decides the next stage; then the staff works, and the side process, the contract and the console
/// project take their day. One lives in the game scene; the clock runs its day.
class DevelopmentController : public SoleInstance<DevelopmentController, "a development controller"> {
public:
    static constexpr const char* SpeedKey = "development_speed_multiplier";

    explicit DevelopmentController(DevelopmentServices& services);
    ~DevelopmentController();

    /// The load step: the stored speed, the tunable values of the day's formulas, the cards.
    void LoadData();
    void DailyUpdate();
    /// Moves the current project to its next stage; the stage screens' confirms call it.
    void SwitchStage();
    /// A project waits for its stage decision.
    static bool InDevelopmentStage();
    /// The day's progress of the project's current stage.
    float CalculateStageProgress(const GameProject& project) const;

    /// Recomputes the project's multipliers on the staff's output, in order: feature levels, feature price,
    /// engine, stage, aspect management, technology and design. The day runs it before the staff works.
    void UpdateProjectMultipliers();
    /// The project's factors for the staff's day (the company's own factors stay at 1: the day reads them itself).
    const WorkdayMultipliers& ProjectMultipliers() const { return _multipliers; }
    /// 1 plus 5 % for each level of the company upgrade of technology points; 1 without the upgrades.
    static float GetTechnologyPointsMultiplier();
    /// 1 plus 5 % for each level of the company upgrade of design points; 1 without the upgrades.
    static float GetDesignPointsMultiplier();
    /// Every released console makes the next one grow faster.
    static float GetConsoleGrowthMultiplier();

    /// The per-save development speed; setting it stores it in the save.
    static float DevelopmentSpeedMultiplier() { return _developmentSpeedMultiplier; }
    static void SetDevelopmentSpeedMultiplier(float multiplier);

    /// The first day's energy regained on holiday, and the factor by which the daily regain grows.
    float holidayRegenerationStartValue = 2;
    float holidayRegenerationMultiplier = 1.01f;

    // The tunable values of the project's progress, read once at load.
    float CachedPrototypeStageProgress() const { return _cachedPrototypeStageProgress; }

private:
    void UpdateDevelopment();
    void HandleStageCompletion(GameProject& project);
    float CalculateProductionStageProgress(const GameProject& project) const;
    void UpdateFeatureLevelsMultiplier(const GameProject* project);
    void UpdateFeaturePriceMultiplier(const GameProject* project);
    void UpdateEngineMultiplier(const GameProject* project);
    void UpdateStageMultiplier(const GameProject* project);
    void UpdateAspectsManagementMultipliers(const GameProject* project);
    void UpdateTechnologyToDesignRatio(const GameProject* project);

    DevelopmentServices& _services;
    float _cachedPrototypeStageProgress = 20;
    float _cachedEngineSmallMultiplier = 0.1f;
    float _cachedEngineMediumMultiplier = 0.075f;
    float _cachedEngineAaaMultiplier = 0.05f;
    DevelopmentMultipliers::Values _multiplierValues;
    /// Kept between days; not saved, so the first day after a load computes them anew.
    WorkdayMultipliers _multipliers;
    static float _developmentSpeedMultiplier;
};

} // namespace brannoch
