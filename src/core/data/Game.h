/*
 * Carries everything known about one game in a single record, from its creation choices through
 * its development values to its sales. Genres, themes, platforms and features are held as text or
 * in dictionaries rather than as pointers to catalogue records, so a game can be copied and
 * compared without the catalogue. Fields walks the members in declaration order and hands each one
 * to the caller's callable under its name.
 */
#pragma once

#include "core/saves/SerializableDictionary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// A game of the player's company, from the creation wizard on: first inside the project, then in the company's
/// list of games.
struct Game {
    std::string title;
    std::vector<std::string> genres;
    std::vector<std::string> themes;
    std::vector<std::string> platforms;
    std::string targetAudience = "all";
    // A number, since a GameEngine is identified by its place in the company's list. The default 0
    // is also the first place of a list, so it does not by itself tell that no engine was chosen.
    std::int32_t engine = 0;
    std::string gameSize;
    // The default is the first entry of DataManager::GRAPHICS_TECHNOLOGIES, so the spelling has to
    // stay the same in both places.
    std::string graphicsTechnology = "text";
    std::string logo;
    std::int32_t technology = 0;
    std::int32_t design = 0;
    std::int32_t bugs = 0;
    // These four go by the names in DataManager::GAME_ASPECTS, in the same order.
    std::int32_t gameplay = 0;
    std::int32_t visuals = 0;
    std::int32_t narrative = 0;
    std::int32_t polish = 0;
    std::vector<std::string> mechanicsAndFeatures;
    IntDictionary featureLevels;
    IntDictionary incrementalFeatures;
    std::vector<std::string> keyConceptFeatures;
    std::string soundTechnology;
    std::string anticheat;
    std::string multiplayer;
    std::int32_t localizationMarketReach = 40;
    std::vector<std::string> cloudFeatures;
    std::int64_t serviceFee = 0;
    std::string releaseDate;
    float rating = 0;
    std::int32_t popularity = 0;
    float price = 0;
    std::int32_t daysOnSale = 0;
    std::int64_t expenses = 0;
    std::vector<std::int64_t> revenue;
    // Stored as a value of its own; nothing in this struct derives it from revenue or expenses, so
    // a change to those leaves it as it was.
    std::int64_t profit = 0;
    std::int64_t copiesSold = 0;
    std::vector<std::string> awards;
    bool isSequelOrPrequel = false;
    // Its default 0 is an ordinary number too, so isSequelOrPrequel is the member that tells
    // whether there is a related game.
    std::int32_t sequelGameId = 0;
    bool sequelMade = false;
    bool analysisMade = false;
    std::string ratingAnalysis;

    // Compares every member, the floats rating and price exactly, so a rounding difference makes
    // two games unequal.
    bool operator==(const Game&) const = default;

    // A member left out of this list still counts in operator== but is never shown to a visitor,
    // so a copy rebuilt through Fields could compare unequal.
    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("title", self.title);
        field("genres", self.genres);
        field("themes", self.themes);
        field("platforms", self.platforms);
        field("targetAudience", self.targetAudience);
        field("engine", self.engine);
        field("gameSize", self.gameSize);
        field("graphicsTechnology", self.graphicsTechnology);
        field("logo", self.logo);
        field("technology", self.technology);
        field("design", self.design);
        field("bugs", self.bugs);
        field("gameplay", self.gameplay);
        field("visuals", self.visuals);
        field("narrative", self.narrative);
        field("polish", self.polish);
        field("mechanicsAndFeatures", self.mechanicsAndFeatures);
        field("featureLevels", self.featureLevels);
        field("incrementalFeatures", self.incrementalFeatures);
        field("keyConceptFeatures", self.keyConceptFeatures);
        field("soundTechnology", self.soundTechnology);
        field("anticheat", self.anticheat);
        field("multiplayer", self.multiplayer);
        field("localizationMarketReach", self.localizationMarketReach);
        field("cloudFeatures", self.cloudFeatures);
        field("serviceFee", self.serviceFee);
        field("releaseDate", self.releaseDate);
        field("rating", self.rating);
        field("popularity", self.popularity);
        field("price", self.price);
        field("daysOnSale", self.daysOnSale);
        field("expenses", self.expenses);
        field("revenue", self.revenue);
        field("profit", self.profit);
        field("copiesSold", self.copiesSold);
        field("awards", self.awards);
        field("isSequelOrPrequel", self.isSequelOrPrequel);
        field("sequelGameId", self.sequelGameId);
        field("sequelMade", self.sequelMade);
        field("analysisMade", self.analysisMade);
        field("ratingAnalysis", self.ratingAnalysis);
    }
};

} // namespace brannoch
