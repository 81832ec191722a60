#pragma once

namespace brannoch {

/// The tunable values of the staff's working day, read once when the game loads so that a long day of many
/// employees does not look each one up again; a changed table takes effect at the next load.
struct WorkdayValues {
    float energyThreshold = 30;
    float energyPower = 0.75f;
    float skillPower = 0.3f;
    float stagePrototypingRangeMin = 0.3f;
    float stagePrototypingRangeMax = 0.5f;
    float stagePrototypeRangeMin = 0.5f;
    float stagePrototypeRangeMax = 1.5f;
    float stageProductionRangeMin = 0.5f;
    float stageProductionRangeMax = 0.7f;
    float engineEffectsMultiplier = 0.05f;
    float gamesNumberMultiplierPerGame = 0.02f;
    float cooldownBaseDivisor = 10;
    float cooldownLogBase = 25;
    float cooldownVarianceMin = 0.7f;
    float cooldownVarianceMax = 1.25f;
    float researchSkillPower = 0.3f;
    float researchRangeMin = 0.3f;
    float researchRangeMax = 0.5f;
    float researchCooldownBase = 10;
    float researchCooldownLogBase = 25;
    float researchCooldownRangeMin = 1.25f;
    float researchCooldownRangeMax = 1.75f;
    float bugsSkillPower = 0.3f;
    float bugsRangeMin = 0.1f;
    float bugsRangeMax = 0.25f;
    float bugsAgePower = 0.5f;
    float bugsEnergyPower = 0.3f;
    float bugFixSkillPower = 0.2f;
    float bugFixRangeMin = 3;
    float bugFixRangeMax = 6;
    float skillImprovePower = 0.2f;
    float skillImproveRangeMin = 20;
    float skillImproveRangeMax = 30;
    float skillImproveMax = 0.2f;
    float energyQualityPower = 0.05f;
    float energyQualityOffset = 1.3f;
    float energyQualityMax = 0.1f;
    float energyAgePower = 0.1f;
    float energyAgeOffset = 1.5f;
    float energyAgeMin = -0.15f;
    float energyBaseDecrease = 0.25f;
    float energyVarianceMin = 0.9f;
    float energyVarianceMax = 1.25f;
    float aspectPower = 0.8f;
    float featureEffectPower = 0.5f;
    float timelineEffectDivisorStage = 100;
    float aspectResponsibleMultiplier = 1.5f;
    float aspectFinalPower = 0.8f;
    float taskResearchDivisor = 2;
    float consoleAspectPower = 0.8f;

    /// The values of the loaded table, each falling back to its default.
    static WorkdayValues Load();
};

} // namespace brannoch
