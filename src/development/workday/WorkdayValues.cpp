/*
 * Fills a `WorkdayValues` from the balance table, one float lookup for each field, and hands it
 * back by value. The struct's own initializers serve as the fallbacks, so the defaults live in the
 * header and are not repeated here. The caller keeps the result as its own copy; a table changed
 * later reaches the staff's day through another call, which `EmployeesWorkday::LoadValues` is
 * there for.
 */
#include "development/workday/WorkdayValues.h"

#include "core/balance/BalanceValuesController.h"

namespace brannoch {

using Values = BalanceValuesController;

// Values are handed on as looked up, without clamping or comparing a minimum with its maximum. A
// new field needs an initializer in the struct and a line here; without the line it stays at its
// default whatever the table holds.
WorkdayValues WorkdayValues::Load()
{
    // Must come first: this puts the defaults in place, and each lookup below passes the field's
    // present value as its fallback before overwriting it.
    WorkdayValues values;
    // With no entry for this key the threshold stays at 30. The key is the field's name in snake
    // case, so a misspelt key leaves the default standing.
    values.energyThreshold = Values::GetFloat("energy_threshold", values.energyThreshold);
    values.energyPower = Values::GetFloat("energy_power", values.energyPower);
    values.skillPower = Values::GetFloat("skill_power", values.skillPower);
    // Prototyping and prototype are two different stages with keys that look alike: the first
    // defaults to 0.3 to 0.5, the second to 0.5 to 1.5.
    values.stagePrototypingRangeMin = Values::GetFloat("stage_prototyping_range_min", values.stagePrototypingRangeMin);
    values.stagePrototypingRangeMax = Values::GetFloat("stage_prototyping_range_max", values.stagePrototypingRangeMax);
    values.stagePrototypeRangeMin = Values::GetFloat("stage_prototype_range_min", values.stagePrototypeRangeMin);
    values.stagePrototypeRangeMax = Values::GetFloat("stage_prototype_range_max", values.stagePrototypeRangeMax);
    values.stageProductionRangeMin = Values::GetFloat("stage_production_range_min", values.stageProductionRangeMin);
    values.stageProductionRangeMax = Values::GetFloat("stage_production_range_max", values.stageProductionRangeMax);
    values.engineEffectsMultiplier = Values::GetFloat("engine_effects_multiplier", values.engineEffectsMultiplier);
    values.gamesNumberMultiplierPerGame
        = Values::GetFloat("games_number_multiplier_per_game", values.gamesNumberMultiplierPerGame);
    values.cooldownBaseDivisor = Values::GetFloat("cooldown_base_divisor", values.cooldownBaseDivisor);
    values.cooldownLogBase = Values::GetFloat("cooldown_log_base", values.cooldownLogBase);
    values.cooldownVarianceMin = Values::GetFloat("cooldown_variance_min", values.cooldownVarianceMin);
    values.cooldownVarianceMax = Values::GetFloat("cooldown_variance_max", values.cooldownVarianceMax);
    values.researchSkillPower = Values::GetFloat("research_skill_power", values.researchSkillPower);
    values.researchRangeMin = Values::GetFloat("research_range_min", values.researchRangeMin);
    values.researchRangeMax = Values::GetFloat("research_range_max", values.researchRangeMax);
    // Research has its own cooldown base and logarithm base. They default to the same 10 and 25 as
    // the general cooldown's pair, but tuning one pair leaves the other as it is.
    values.researchCooldownBase = Values::GetFloat("research_cooldown_base", values.researchCooldownBase);
    values.researchCooldownLogBase = Values::GetFloat("research_cooldown_log_base", values.researchCooldownLogBase);
    values.researchCooldownRangeMin = Values::GetFloat("research_cooldown_range_min", values.researchCooldownRangeMin);
    values.researchCooldownRangeMax = Values::GetFloat("research_cooldown_range_max", values.researchCooldownRangeMax);
    values.bugsSkillPower = Values::GetFloat("bugs_skill_power", values.bugsSkillPower);
    values.bugsRangeMin = Values::GetFloat("bugs_range_min", values.bugsRangeMin);
    values.bugsRangeMax = Values::GetFloat("bugs_range_max", values.bugsRangeMax);
    values.bugsAgePower = Values::GetFloat("bugs_age_power", values.bugsAgePower);
    values.bugsEnergyPower = Values::GetFloat("bugs_energy_power", values.bugsEnergyPower);
    // The fixing of bugs uses keys that begin with `bug_fix`, their making keys that begin with
    // `bugs`.
    values.bugFixSkillPower = Values::GetFloat("bug_fix_skill_power", values.bugFixSkillPower);
    values.bugFixRangeMin = Values::GetFloat("bug_fix_range_min", values.bugFixRangeMin);
    values.bugFixRangeMax = Values::GetFloat("bug_fix_range_max", values.bugFixRangeMax);
    values.skillImprovePower = Values::GetFloat("skill_improve_power", values.skillImprovePower);
    values.skillImproveRangeMin = Values::GetFloat("skill_improve_range_min", values.skillImproveRangeMin);
    values.skillImproveRangeMax = Values::GetFloat("skill_improve_range_max", values.skillImproveRangeMax);
    values.skillImproveMax = Values::GetFloat("skill_improve_max", values.skillImproveMax);
    values.energyQualityPower = Values::GetFloat("energy_quality_power", values.energyQualityPower);
    values.energyQualityOffset = Values::GetFloat("energy_quality_offset", values.energyQualityOffset);
    values.energyQualityMax = Values::GetFloat("energy_quality_max", values.energyQualityMax);
    values.energyAgePower = Values::GetFloat("energy_age_power", values.energyAgePower);
    values.energyAgeOffset = Values::GetFloat("energy_age_offset", values.energyAgeOffset);
    // The one default below zero, -0.15, so a negative number in the table is normal for this key.
    values.energyAgeMin = Values::GetFloat("energy_age_min", values.energyAgeMin);
    values.energyBaseDecrease = Values::GetFloat("energy_base_decrease", values.energyBaseDecrease);
    values.energyVarianceMin = Values::GetFloat("energy_variance_min", values.energyVarianceMin);
    values.energyVarianceMax = Values::GetFloat("energy_variance_max", values.energyVarianceMax);
    values.aspectPower = Values::GetFloat("aspect_power", values.aspectPower);
    values.featureEffectPower = Values::GetFloat("feature_effect_power", values.featureEffectPower);
    values.timelineEffectDivisorStage
        = Values::GetFloat("timeline_effect_divisor_stage", values.timelineEffectDivisorStage);
    values.aspectResponsibleMultiplier
        = Values::GetFloat("aspect_responsible_multiplier", values.aspectResponsibleMultiplier);
    values.aspectFinalPower = Values::GetFloat("aspect_final_power", values.aspectFinalPower);
    values.taskResearchDivisor = Values::GetFloat("task_research_divisor", values.taskResearchDivisor);
    // Separate from `aspect_power` and `aspect_final_power`, though the three share the default
    // 0.8; a change to one does not carry over.
    values.consoleAspectPower = Values::GetFloat("console_aspect_power", values.consoleAspectPower);
    return values;
}

} // namespace brannoch
