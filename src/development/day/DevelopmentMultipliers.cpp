/*
 * Turns the state of a project into factors on the staff's output, where 1 means no change. The
 * functions keep no state of their own: the tunable numbers come in through Values, which Load
 * fills once from the balance. FeaturesInWork picks the features whose levels and prices the
 * caller collects for FeatureLevels and FeaturePrice. The other factors come from the project's
 * stage, aspects and effects, or from counts of games made.
 */
#include "development/day/DevelopmentMultipliers.h"

#include "core/balance/BalanceValuesController.h"
#include "core/company/GameProject.h"

#include <algorithm>
#include <cmath>

namespace brannoch {

namespace {

constexpr std::int32_t StagePrototyping = 0;
constexpr std::int32_t StagePreProduction = 1;
constexpr std::int32_t StageProduction = 2;
constexpr std::int32_t StagePostProduction = 3;
constexpr std::size_t Aspects = 4;
constexpr std::size_t DesignEffect = 0;
constexpr std::size_t TechnologyEffect = 1;

float Percent(float value)
{
    return value / 100.0F;
}

} // namespace

DevelopmentMultipliers::Values DevelopmentMultipliers::Values::Load()
{
    Values values;
    // The member's current value is passed as the fallback, so the defaults live in one place, the
    // Values struct, and a new tunable needs a default there and a line here.
    const auto read = [](const char* key, float& value) { value = BalanceValuesController::GetFloat(key, value); };
    read("feature_level_increment", values.featureLevelIncrement);
    read("feature_levels_max_stage", values.featureLevelsMaxStage);
    read("feature_levels_max_total", values.featureLevelsMaxTotal);
    read("feature_money_divisor", values.featureMoneyDivisor);
    read("feature_money_power", values.featureMoneyPower);
    read("feature_price_production_divisor", values.featurePriceProductionDivisor);
    read("feature_price_prototyping_divisor", values.featurePricePrototypingDivisor);
    read("feature_price_max", values.featurePriceMax);
    read("engine_no_engine_base", values.engineNoEngineBase);
    read("engine_no_engine_decrease", values.engineNoEngineDecrease);
    read("engine_no_engine_min", values.engineNoEngineMin);
    read("engine_with_engine_base", values.engineWithEngineBase);
    read("engine_with_engine_decrease", values.engineWithEngineDecrease);
    read("engine_with_engine_min", values.engineWithEngineMin);
    read("engine_with_engine_max", values.engineWithEngineMax);
    read("stage_prototyping_power", values.stagePrototypingPower);
    read("stage_prototyping_divisor", values.stagePrototypingDivisor);
    read("stage_production_offset", values.stageProductionOffset);
    read("stage_production_power", values.stageProductionPower);
    read("stage_production_divisor", values.stageProductionDivisor);
    read("stage_postprod_power", values.stagePostprodPower);
    read("stage_postprod_divisor", values.stagePostprodDivisor);
    read("aspects_management_power", values.aspectsManagementPower);
    read("aspects_management_min", values.aspectsManagementMin);
    read("tech_design_ratio_base", values.techDesignRatioBase);
    read("tech_design_ratio_scale", values.techDesignRatioScale);
    read("tech_design_ratio_min", values.techDesignRatioMin);
    read("tech_design_ratio_range", values.techDesignRatioRange);
    read("tech_design_multiplier_base", values.techDesignMultiplierBase);
    read("timeline_effect_divisor", values.timelineEffectDivisor);
    return values;
}

const std::vector<std::string>& DevelopmentMultipliers::FeaturesInWork(const GameProject& project)
{
    // The function returns a reference, so the empty case needs a list that outlives the call. In
    // stages other than 0 and 2 it is what callers get.
    static const std::vector<std::string> none;
    if (project.stage == StageProduction)
        return project.game.mechanicsAndFeatures;
    if (project.stage == StagePrototyping)
        return project.prototypingFeatures;
    return none;
}

float DevelopmentMultipliers::FeatureLevels(
    const std::vector<std::int32_t>& featureLevels, float graphicsMultiplier, const Values& values)
{
    // Level 1 adds nothing and each further level adds one increment: with an increment of 0.1,
    // levels 1, 2 and 4 give 1 + 0 + 0.1 + 0.3 = 1.4. The levels are capped before graphics is
    // applied and the product is capped again. With no features, graphics still counts. Both
    // maximums must be at least 1, as std::clamp needs ordered bounds.
    float m = 1;
    for (const std::int32_t level : featureLevels)
        m += values.featureLevelIncrement * static_cast<float>(level - 1);
    m = std::clamp(m, 1.0F, values.featureLevelsMaxStage);
    return std::clamp(m * graphicsMultiplier, 1.0F, values.featureLevelsMaxTotal);
}

float DevelopmentMultipliers::FeaturePrice(
    const std::vector<std::int32_t>& featurePrices, std::int32_t stage, const Values& values)
{
    const float divisor
        = stage == StageProduction ? values.featurePriceProductionDivisor : values.featurePricePrototypingDivisor;
    // A price equal to the money divisor adds nothing, a dearer feature adds and a cheaper one
    // takes away, but the total never drops below 1. With a money divisor of 1000, power 0.5 and
    // stage divisor 10, a price of 4000 adds (2 - 1) / 10 = 0.1.
    float m = 1;
    for (const std::int32_t price : featurePrices)
        m += (std::pow(static_cast<float>(price) / values.featureMoneyDivisor, values.featureMoneyPower) - 1.0F)
            / divisor;
    return std::clamp(m, 1.0F, values.featurePriceMax);
}

float DevelopmentMultipliers::Engine(
    bool hasEngine, std::int32_t engineGamesMade, std::int32_t releasedGames, const Values& values)
{
    // Without an engine the factor falls with the studio's released games and cannot exceed 1.
    // With one it falls with the games made on that engine, and its ceiling is tunable. A base of
    // 1 and a decrease of 0.05 give 0.8 after four games, if the minimum allows.
    if (!hasEngine) {
        return std::clamp(values.engineNoEngineBase - values.engineNoEngineDecrease * static_cast<float>(releasedGames),
            values.engineNoEngineMin, 1.0F);
    }
    return std::clamp(
        values.engineWithEngineBase - values.engineWithEngineDecrease * static_cast<float>(engineGamesMade),
        values.engineWithEngineMin, values.engineWithEngineMax);
}

float DevelopmentMultipliers::Stage(const GameProject& project, const Values& values)
{
    // Stages 2 and 3 share this formula, and stage 3 multiplies it by the project's own factor.
    // Stage 1 depends on the compatibility rate instead of stageAddProgress. None of these results
    // is clamped, so they can fall below 1 or rise above it.
    const auto production
        = [&] { return std::pow(project.stageAddProgress, values.stagePostprodPower) / values.stagePostprodDivisor; };
    switch (project.stage) {
    case StagePrototyping:
        return std::pow(project.stageAddProgress, values.stagePrototypingPower) / values.stagePrototypingDivisor;
    case StagePreProduction:
        return std::pow(values.stageProductionOffset + static_cast<float>(project.keyFeatureCompatibilityRate),
                   values.stageProductionPower)
            / values.stageProductionDivisor;
    case StageProduction:
        return production();
    case StagePostProduction:
        return production() * project.postProductionMultiplier;
    default:
        return 1;
    }
}

std::array<float, 4> DevelopmentMultipliers::AspectsManagement(const GameProject& project, const Values& values)
{
    std::array<float, 4> multipliers { 1, 1, 1, 1 };
    const auto& effectiveness = project.developmentAspectsManagementEffectiveness;
    if (project.stage <= StagePrototyping || effectiveness.size() < Aspects)
        return multipliers;
    for (std::size_t i = 0; i < Aspects; ++i) {
        // Effectiveness is a percentage, and anything above 100 earns no bonus. With a power of
        // 0.5, an effectiveness of 64 gives 0.8. The order of the four entries is kept in the
        // result.
        multipliers[i]
            = std::clamp(std::pow(Percent(static_cast<float>(effectiveness[i])), values.aspectsManagementPower),
                values.aspectsManagementMin, 1.0F);
    }
    return multipliers;
}

std::pair<float, float> DevelopmentMultipliers::TechnologyAndDesign(const GameProject& project, const Values& values)
{
    const auto& effects = project.incrementalFeatureEffects;
    const bool hasEffects = effects.size() > TechnologyEffect;
    if (project.stage <= StagePrototyping) {
        if (!hasEffects)
            return { 1.0F, 1.0F };
        // Up to stage 0 a negative effect is ignored, as each factor is held at 1 or more. The
        // pair is technology first, although the design effect has the lower index.
        return { std::max(1.0F, Percent(effects[TechnologyEffect]) + 1.0F),
            std::max(1.0F, Percent(effects[DesignEffect]) + 1.0F) };
    }
    const auto& aspects = project.developmentAspects;
    if (aspects.size() < Aspects)
        return { 1.0F, 1.0F };
    // Gameplay and polish lean on technology, visuals and narrative on design.
    const float technicalShare = Percent(static_cast<float>(aspects[0] + aspects[3]));
    // The ratio splits one fixed amount, so what technology gains design loses. Aspects of 30, 25,
    // 25 and 20 give a technical share of 0.5; with minimum 0.2, range 0.6, base 0.3 and scale 0.4
    // the ratio is 0.3 + 0.4 * 0.3 / 0.6 = 0.5. A multiplier base of 2 then makes both factors 1.
    const float r = values.techDesignRatioBase
        + values.techDesignRatioScale * (technicalShare - values.techDesignRatioMin) / values.techDesignRatioRange;
    float technology = r * values.techDesignMultiplierBase;
    float design = (1.0F - r) * values.techDesignMultiplierBase;
    // Stage 1 ends with the plain split; timeline and feature effects join from stage 2 on. The
    // timeline is paired like the aspects, 0 with 3 and 1 with 2. Unlike in the early stages, a
    // negative effect does lower the factor here.
    if (project.stage >= StageProduction) {
        const auto& timeline = project.timelineEffects;
        if (timeline.size() >= Aspects) {
            technology *= static_cast<float>(timeline[0] + timeline[3]) / values.timelineEffectDivisor + 1.0F;
            design *= static_cast<float>(timeline[1] + timeline[2]) / values.timelineEffectDivisor + 1.0F;
        }
        if (hasEffects) {
            technology *= Percent(effects[TechnologyEffect]) + 1.0F;
            design *= Percent(effects[DesignEffect]) + 1.0F;
        }
    }
    return { technology, design };
}

} // namespace brannoch
