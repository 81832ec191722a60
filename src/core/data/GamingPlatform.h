#pragma once

#include "core/conditions/GameCondition.h"
#include "core/saves/SerializableDictionary.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace brannoch {

/// A platform games are made for: its prices, its fit to genres and audiences, when it comes onto the market and
/// the terms of its popularity curve.
struct GamingPlatform {
    std::string key;
    /// The company that makes it; a platform whose maker went bankrupt is never released.
    std::string producer;
    std::string title;
    std::string iconKey;
    std::int64_t developmentPrice = 0;
    /// Charged the first time the company develops for the platform; 0 for none.
    std::int64_t licensePrice = 0;
    IntDictionary genresCompatibility;
    /// All must hold for the platform to come onto the market.
    std::vector<std::string> releaseConditions;
    float releasePopularity = 0;
    float targetStartPopularity = 0;
    std::int32_t startGrowthDays = 0;
    float popularityGrowthRate = 0;
    float popularityDecayRate = 0;
    bool isPermanent = false;
    float minPopularity = 0;
    IntDictionary targetAudienceCompatibility;

    /// Parses the release conditions, in order; a text of an unknown type leaves an empty place that never holds.
    /// Throws ConditionFormatError.
    void GenerateConditions();
    /// Whether every release condition holds; true without conditions.
    bool CheckConditions() const;
    const std::vector<std::shared_ptr<const GameCondition>>& Conditions() const { return _conditions; }

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("key", self.key);
        field("producer", self.producer);
        field("title", self.title);
        field("iconKey", self.iconKey);
        field("developmentPrice", self.developmentPrice);
        field("licensePrice", self.licensePrice);
        field("genresCompatibility", self.genresCompatibility);
        field("releaseConditions", self.releaseConditions);
        field("releasePopularity", self.releasePopularity);
        field("targetStartPopularity", self.targetStartPopularity);
        field("startGrowthDays", self.startGrowthDays);
        field("popularityGrowthRate", self.popularityGrowthRate);
        field("popularityDecayRate", self.popularityDecayRate);
        field("isPermanent", self.isPermanent);
        field("minPopularity", self.minPopularity);
        field("targetAudienceCompatibility", self.targetAudienceCompatibility);
    }

private:
    // Parsed once after loading; conditions hold no state, so copies of the platform share them.
    std::vector<std::shared_ptr<const GameCondition>> _conditions;
};

} // namespace brannoch
