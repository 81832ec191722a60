/*
 * Holds the company as plain values that can be copied, compared and walked by name. Fields pairs
 * each member with its key, so a single list serves whatever code visits the record. The work
 * under way is stored as a flag beside its details: the flag decides whether the details count,
 * and they keep a default value otherwise or whatever was last left in them.
 */
#pragma once

#include "core/company/ConsoleProjectInfo.h"
#include "core/company/GameProject.h"
#include "core/company/PlayerConsole.h"
#include "core/company/TaskInfo.h"
#include "core/data/Game.h"
#include "core/data/GameEngine.h"
#include "core/data/GradientData.h"
#include "core/saves/SerializableDictionary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// Everything the player's company is: its name and look, its games, engines and consoles, the work under way, its
/// licences, its skill in each game feature and the best values its products reached. Ids are list indices and
/// nothing is ever removed from the lists.
struct CompanyData {
    std::string name;
    std::string logoKey;
    GradientData logoGradientData;
    std::int32_t titleFont = 0;
    // Days left since the last rebranding; set to 60 by a rebranding and counted down to 0, one
    // per daily step.
    std::int32_t rebrandingDelay = 0;
    std::vector<Game> gamesList;
    std::int32_t maxTechnology = 0;
    /// Small, Medium, any other size.
    std::vector<std::int32_t> maxTechnologyByGameSize = std::vector<std::int32_t>(3, 1);
    std::int32_t maxDesign = 0;
    // Same three slots as maxTechnologyByGameSize. They start at 1, while the overall maxima start
    // at 0.
    std::vector<std::int32_t> maxDesignByGameSize = std::vector<std::int32_t>(3, 1);
    /// Gameplay, visuals, narrative, polish.
    std::vector<std::int32_t> gameBestAspects = std::vector<std::int32_t>(4, 1);
    /// The four aspects for Small, Medium and any other size, one after the other.
    std::vector<std::int32_t> maxAspectsByGameSize = std::vector<std::int32_t>(12, 1);
    // Each key is added once, in the order of purchase.
    std::vector<std::string> platformLicenses;
    std::vector<PlayerConsole> consolesList;
    std::int32_t maxConsoleTechnology = 0;
    std::int32_t maxConsoleDesign = 0;
    std::vector<std::int32_t> consoleBestAspects = std::vector<std::int32_t>(4, 1);
    std::vector<GameEngine> enginesList;
    // Feature keys together with levels written as "coding.2" or "graphics.3", each held once.
    std::vector<std::string> engineFeaturesUsed;
    // Tells whether currentProject means anything; without it the project is saved as absent.
    bool hasProject = false;
    GameProject currentProject;
    std::vector<std::int32_t> news;
    bool hasDevelopmentProcess = false;
    std::int32_t developmentProcessDaysPassed = 0;
    std::int32_t developmentProcessDuration = 0;
    bool developmentProcessTitleLocalized = false;
    std::string developmentProcessTitle;
    std::string developmentProcessProgressText;
    std::string developmentProcessIcon;
    std::string developmentProcessFinishedText;
    bool developmentProcessGenerateResearchPoints = false;
    // Carries its own hasProject flag, unlike the game project and the contract, whose flags sit
    // in this struct.
    ConsoleProjectInfo consoleProjectInfo;
    bool hasTask = false;
    TaskInfo taskInfo;
    // Levels with a fractional part. Readers cut them to whole numbers, and a key that is not here
    // counts as level 1.
    FloatDictionary featureLevels;

    // Compares member by member, so lists with the same entries in another order are unequal.
    bool operator==(const CompanyData&) const = default;

    // Self may be const or not, so the same walk can read the members or fill them. A new member
    // needs its line here, or visitors miss it while operator== still compares it. LoadData and
    // Save also use the keys "name", "currentProject" and "taskInfo" by themselves, so a renamed
    // key must change there too.
    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("name", self.name);
        field("logoKey", self.logoKey);
        field("logoGradientData", self.logoGradientData);
        field("titleFont", self.titleFont);
        field("rebrandingDelay", self.rebrandingDelay);
        field("gamesList", self.gamesList);
        field("maxTechnology", self.maxTechnology);
        field("maxTechnologyByGameSize", self.maxTechnologyByGameSize);
        field("maxDesign", self.maxDesign);
        field("maxDesignByGameSize", self.maxDesignByGameSize);
        field("gameBestAspects", self.gameBestAspects);
        field("maxAspectsByGameSize", self.maxAspectsByGameSize);
        field("platformLicenses", self.platformLicenses);
        field("consolesList", self.consolesList);
        field("maxConsoleTechnology", self.maxConsoleTechnology);
        field("maxConsoleDesign", self.maxConsoleDesign);
        field("consoleBestAspects", self.consoleBestAspects);
        field("enginesList", self.enginesList);
        field("engineFeaturesUsed", self.engineFeaturesUsed);
        field("hasProject", self.hasProject);
        field("currentProject", self.currentProject);
        field("news", self.news);
        field("hasDevelopmentProcess", self.hasDevelopmentProcess);
        field("developmentProcessDaysPassed", self.developmentProcessDaysPassed);
        field("developmentProcessDuration", self.developmentProcessDuration);
        field("developmentProcessTitleLocalized", self.developmentProcessTitleLocalized);
        field("developmentProcessTitle", self.developmentProcessTitle);
        field("developmentProcessProgressText", self.developmentProcessProgressText);
        field("developmentProcessIcon", self.developmentProcessIcon);
        field("developmentProcessFinishedText", self.developmentProcessFinishedText);
        field("developmentProcessGenerateResearchPoints", self.developmentProcessGenerateResearchPoints);
        field("consoleProjectInfo", self.consoleProjectInfo);
        field("hasTask", self.hasTask);
        field("taskInfo", self.taskInfo);
        field("featureLevels", self.featureLevels);
    }
};

} // namespace brannoch
