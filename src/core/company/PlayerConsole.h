#pragma once

#include "core/saves/SerializableDictionary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// A console the player's company designed: first inside the console project, then in the company's list.
struct PlayerConsole {
    std::string title;
    std::int32_t design = 0;
    std::int32_t technology = 0;
    std::int32_t bugs = 0;
    /// CPU, GPU, RAM, storage.
    std::vector<std::int32_t> consoleAspects = std::vector<std::int32_t>(4, 0);
    /// The hardware investment in the same order, 0..100 each; the production cost reads them as percentages.
    std::vector<std::int32_t> consoleFinancesDeltas = std::vector<std::int32_t>(4, 0);
    std::vector<std::int32_t> graphicsTechnologies;
    std::string soundTechnology;
    std::string multiplayer;
    std::string anticheat;
    std::vector<std::string> cloudFeatures;
    bool isPortable = false;
    /// Index into the home body designs, or into the portable designs for a portable console.
    std::int32_t consoleDesign = 0;
    Color mainColor;
    Color additionalColor;
    /// Index into the gamepad designs; drawn for home consoles only.
    std::int32_t gamepadDesign = 0;
    Color gamepadMainColor;
    Color gamepadAdditionalColor;
    std::int32_t popularity = 0;
    float rating = 0;
    std::string releaseDate;
    std::int32_t productionCost = 0;
    std::int64_t profit = 0;
    std::int64_t expenses = 0;
    std::int64_t copiesProduced = 0;
    std::int64_t copiesSold = 0;
    /// The price of one copy.
    std::int32_t price = 0;
    /// The weekly service fee; 0 for none.
    std::int64_t serviceFee = 0;
    std::int32_t daysOnSale = 0;
    /// One entry per week on sale, the current week last.
    std::vector<std::int64_t> revenue;
    /// The inputs and points of the release rating, as "inputs|points".
    std::string ratingAnalysis;
    /// "platform_of_the_year." followed by the year, one entry per award.
    std::vector<std::string> awards;

    bool operator==(const PlayerConsole&) const = default;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("title", self.title);
        field("design", self.design);
        field("technology", self.technology);
        field("bugs", self.bugs);
        field("consoleAspects", self.consoleAspects);
        field("consoleFinancesDeltas", self.consoleFinancesDeltas);
        field("graphicsTechnologies", self.graphicsTechnologies);
        field("soundTechnology", self.soundTechnology);
        field("multiplayer", self.multiplayer);
        field("anticheat", self.anticheat);
        field("cloudFeatures", self.cloudFeatures);
        field("isPortable", self.isPortable);
        field("consoleDesign", self.consoleDesign);
        field("mainColor", self.mainColor);
        field("additionalColor", self.additionalColor);
        field("gamepadDesign", self.gamepadDesign);
        field("gamepadMainColor", self.gamepadMainColor);
        field("gamepadAdditionalColor", self.gamepadAdditionalColor);
        field("popularity", self.popularity);
        field("rating", self.rating);
        field("releaseDate", self.releaseDate);
        field("productionCost", self.productionCost);
        field("profit", self.profit);
        field("expenses", self.expenses);
        field("copiesProduced", self.copiesProduced);
        field("copiesSold", self.copiesSold);
        field("price", self.price);
        field("serviceFee", self.serviceFee);
        field("daysOnSale", self.daysOnSale);
        field("revenue", self.revenue);
        field("ratingAnalysis", self.ratingAnalysis);
        field("awards", self.awards);
    }
};

} // namespace brannoch
