/*
 * Carries the state of one game in development as plain data, with no rules of its own. Fields
 * hands a visitor each member with its name, so one list of fields can serve both reading and
 * writing. The lists begin at fixed lengths of eight or four, but a visitor may leave them at
 * other lengths, so code that indexes them depends on what was last put in.
 */
#pragma once

#include "core/data/Game.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// The game the company is making, with the choices of each stage of its development.
struct GameProject {
    // Lies below the default stage of 0, so a project made with defaults is not in this stage.
    static constexpr int StageStarting = -1;
    static constexpr int StageReady = 4;

    Game game;
    bool paused = false;
    std::int32_t stage = 0;
    float stageProgress = 0;
    float stageAddProgress = 0;
    /// Design, technology, gameplay, visuals, narrative, polish, cost, development time; percent each.
    std::vector<float> incrementalFeatureEffects = std::vector<float>(8, 0.0f);
    std::vector<std::string> prototypingFeatures;
    // The four aspects, always gameplay, visuals, narrative, polish.
    std::vector<std::int32_t> keyFeaturesEffect = std::vector<std::int32_t>(4, 0);
    std::int32_t keyFeatureCompatibilityRate = 60;
    std::vector<std::int32_t> productionFeaturesEffect = std::vector<std::int32_t>(4, 0);
    // An even split to begin with: 4 times 25 makes 100.
    std::vector<std::int32_t> developmentAspects = std::vector<std::int32_t>(4, 25);
    std::vector<std::int32_t> timelineEffects = std::vector<std::int32_t>(4, 0);
    std::vector<std::int32_t> developmentAspectsManagementEffectiveness = std::vector<std::int32_t>(4, 100);
    float postProductionMultiplier = 1;

    // Compares every member, floats exactly, and takes in a new member by itself; Fields must be
    // extended by hand.
    bool operator==(const GameProject&) const = default;

    // Self is deduced, so the same list works on a const and on a changeable project. A visitor
    // that looks values up by name depends on these strings staying as they are.
    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("game", self.game);
        field("paused", self.paused);
        field("stage", self.stage);
        field("stageProgress", self.stageProgress);
        field("stageAddProgress", self.stageAddProgress);
        field("incrementalFeatureEffects", self.incrementalFeatureEffects);
        field("prototypingFeatures", self.prototypingFeatures);
        field("keyFeaturesEffect", self.keyFeaturesEffect);
        field("keyFeatureCompatibilityRate", self.keyFeatureCompatibilityRate);
        field("productionFeaturesEffect", self.productionFeaturesEffect);
        field("developmentAspects", self.developmentAspects);
        field("timelineEffects", self.timelineEffects);
        field("developmentAspectsManagementEffectiveness", self.developmentAspectsManagementEffectiveness);
        field("postProductionMultiplier", self.postProductionMultiplier);
    }
};

} // namespace brannoch
