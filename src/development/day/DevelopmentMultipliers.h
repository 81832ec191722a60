#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace brannoch {

struct GameProject;

/// How the game being made scales what the staff produces each day: the studio's experience with its features, how
/// costly they are, how worn the engine is, how fast the stage runs, how well each aspect is led, and how the
/// aspect shares split the effort between technology and design. Each step is a formula of the project and a few
/// studio figures, so the day can be checked step by step.
class DevelopmentMultipliers {
public:
    /// The tunable values of the formulas, read once as the game loads.
    struct Values {
        float featureLevelIncrement = 0.01F;
        float featureLevelsMaxStage = 1.5F;
        float featureLevelsMaxTotal = 2.5F;
        float featureMoneyDivisor = 10;
        float featureMoneyPower = 0.1F;
        float featurePriceProductionDivisor = 5;
        float featurePricePrototypingDivisor = 4;
        float featurePriceMax = 2;
        float engineNoEngineBase = 0.97F;
        float engineNoEngineDecrease = 0.01F;
        float engineNoEngineMin = 0.8F;
        float engineWithEngineBase = 1.03F;
        float engineWithEngineDecrease = 0.01F;
        float engineWithEngineMin = 0.9F;
        float engineWithEngineMax = 1.05F;
        float stagePrototypingPower = 0.2F;
        float stagePrototypingDivisor = 1.5F;
        float stageProductionOffset = 20;
        float stageProductionPower = 0.3F;
        float stageProductionDivisor = 4.25F;
        float stagePostprodPower = 0.15F;
        float stagePostprodDivisor = 1.55F;
        float aspectsManagementPower = 0.8F;
        float aspectsManagementMin = 0.5F;
        float techDesignRatioBase = 0.4F;
        float techDesignRatioScale = 0.2F;
        float techDesignRatioMin = 0.2F;
        float techDesignRatioRange = 0.6F;
        float techDesignMultiplierBase = 2;
        float timelineEffectDivisor = 200;

        /// The values of the tunable table, each falling back to its default.
        static Values Load();
    };

    /// 1 plus a little for every level above the first of the features in work, capped, then times the
    /// graphics technology's multiplier, capped again.
    static float FeatureLevels(
        const std::vector<std::int32_t>& featureLevels, float graphicsMultiplier, const Values& values);
    /// 1 plus a share for each feature's price; `stage` chooses the share (production or prototyping).
    static float FeaturePrice(const std::vector<std::int32_t>& featurePrices, std::int32_t stage, const Values& values);
    /// Without an engine the studio slows as it releases more games; an engine wears with every game made on it.
    static float Engine(bool hasEngine, std::int32_t engineGamesMade, std::int32_t releasedGames, const Values& values);
    static float Stage(const GameProject& project, const Values& values);
    /// Gameplay, visuals, narrative, polish.
    static std::array<float, 4> AspectsManagement(const GameProject& project, const Values& values);
    /// Technology, then design.
    static std::pair<float, float> TechnologyAndDesign(const GameProject& project, const Values& values);

    /// The feature keys whose levels and prices count in the project's stage: the production features in
    /// production, the prototyping features in prototyping, none otherwise.
    static const std::vector<std::string>& FeaturesInWork(const GameProject& project);
};

} // namespace brannoch
