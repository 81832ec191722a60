/*
 * Describes one engine as plain data: a name, four levels, what it supports and how often it was
 * used, visited through Fields.
 */
#pragma once

#include "core/saves/SerializableDictionary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// An engine the player's company has built; its place in the company's list is its identity.
struct GameEngine {
    // Not an identity: two engines may share a name, and reordering the company's list would
    // change which engine a stored place means.
    std::string name;
    std::int32_t codingLevel = 0;
    std::int32_t graphicsLevel = 0;
    std::int32_t optimizationLevel = 0;
    std::int32_t usabilityLevel = 0;
    // Whole numbers here, while Game::graphicsTechnology is text, so the two cannot be compared
    // directly.
    std::vector<std::int32_t> graphicsTechnologies;
    std::vector<std::string> supportedFeatures;
    std::string releaseDate;
    std::int32_t gamesMade = 0;

    bool operator==(const GameEngine&) const = default;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("name", self.name);
        field("codingLevel", self.codingLevel);
        field("graphicsLevel", self.graphicsLevel);
        field("optimizationLevel", self.optimizationLevel);
        field("usabilityLevel", self.usabilityLevel);
        field("graphicsTechnologies", self.graphicsTechnologies);
        field("supportedFeatures", self.supportedFeatures);
        field("releaseDate", self.releaseDate);
        field("gamesMade", self.gamesMade);
    }
};

} // namespace brannoch
