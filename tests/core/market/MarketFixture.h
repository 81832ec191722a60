/*
 * Gives market tests a running scene through a fixture to derive from. The constructor marks the
 * context as a game scene, replaces the save and fixes the random seed; a test then fills `world`,
 * may store a date, and calls Start, which writes the tables, loads catalogue, clock and market,
 * and returns the market. RecordingWorld answers the market's questions from containers the test
 * sets, and appends what it is told to lists the test reads afterwards.
 */
#pragma once

#include "core/balance/BalanceValuesController.h"
#include "core/data/CatalogueFixture.h"
#include "core/data/DataManager.h"
#include "core/market/GameStateController.h"
#include "core/market/MarketWorld.h"
#include "core/random/GlobalRandom.h"
#include "core/saves/RecordJson.h"
#include "core/time/TimeController.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace brannoch::testing {

/// The companies, the player's consoles and the news feed as a test sets them, noting what the market did.
class RecordingWorld final : public MarketWorld {
public:
    std::set<std::string> bankrupt;
    std::map<std::string, std::string> names;
    std::vector<MarketConsole> consoles;
    std::set<std::string> onSale;
    // Company and platform of each call, in call order; repeats are kept, so a console given twice
    // shows up as two entries.
    std::vector<std::pair<std::string, std::string>> consolesGiven;
    std::vector<std::string> salesStopped;
    std::vector<MarketNews> news;

    // Connect receives this object's address, so the destructor hands over null before the object
    // is gone. Copies are deleted because the end of a copy would disconnect the original as well.
    RecordingWorld() { Connect(this); }
    ~RecordingWorld() override { Connect(nullptr); }
    RecordingWorld(const RecordingWorld&) = delete;
    RecordingWorld& operator=(const RecordingWorld&) = delete;

    bool CompanyBankrupted(const std::string& company) const override { return bankrupt.count(company) > 0; }
    std::string GetCompanyName(const std::string& company) const override
    {
        const auto it = names.find(company);
        // A company without an entry goes by its key, so a test names just those whose text
        // matters.
        return it == names.end() ? company : it->second;
    }
    void AddConsole(const std::string& company, const std::string& platform) override
    {
        consolesGiven.emplace_back(company, platform);
    }
    std::string PlayerCompanyName() const override { return "Lantern Works"; }
    std::vector<MarketConsole> PlayerConsoles() const override { return consoles; }
    bool ConsoleOnSale(const std::string& title) const override { return onSale.count(title) > 0; }
    void StopConsoleSales(const std::string& title) override
    {
        // The title leaves `onSale`, so ConsoleOnSale answers false from here on. The call is
        // noted even if the title was not on sale.
        onSale.erase(title);
        salesStopped.push_back(title);
    }
    void AddNew(const MarketNews& item) override { news.push_back(item); }
};

/// A game scene's market over a slot held in memory: a catalogue of the platforms a test writes, a clock on the
/// date it names and a world that records what the market told it.
class MarketFixture : public CatalogueFixture {
protected:
    MarketFixture()
    {
        context.inGameScene = true;
        context.customData = true;
        saves.ReplaceSave(SavesController::CreateSave(), {});
        GlobalRandom::Seed(11);
    }
    ~MarketFixture() override
    {
        // The controllers go in the reverse of their loading order, while `world` is still alive.
        market.reset();
        clock.reset();
        catalogue.reset();
        BalanceValuesController::Reset();
    }

    // Start and target share are the same, so the growth phase has nothing to climb.
    // Platform("nova", 20) has the title "nova title", the producer "nova_maker" and no release
    // condition of its own.
    static GamingPlatform Platform(const std::string& key, float start, const std::string& condition = "")
    {
        GamingPlatform platform;
        platform.key = key;
        platform.producer = key + "_maker";
        platform.title = key + " title";
        platform.iconKey = "icon." + key;
        platform.targetStartPopularity = start;
        platform.releasePopularity = start;
        platform.startGrowthDays = 100;
        platform.popularityGrowthRate = 0.01f;
        platform.popularityDecayRate = 0.01f;
        platform.minPopularity = 1;
        if (!condition.empty())
            platform.releaseConditions = { condition };
        return platform;
    }

    /// The slot's date ("time_data") as a stored clock would hold it.
    void StoreDate(int day, int month, int year)
    {
        // Start loads the clock from this file, so a test stores its date before that call. The
        // day count stays 1 whatever the date is.
        TimeController::SaveData date;
        date.day = day;
        date.month = month;
        date.year = year;
        date.totalDays = 1;
        date.timeScaleMultiplier = 1;
        date.startYear = 1995;
        SavesController::SetFile("time_data", RecordJson::ToText(date));
    }

    /// Catalogue, clock and market of the scene, loaded in that order.
    GameStateController& Start(const std::vector<GamingPlatform>& platforms)
    {
        // A test may call Start again. Without these resets, make_unique would build each new
        // controller while the old one still exists.
        market.reset();
        clock.reset();
        catalogue.reset();
        // The tables have to be in the slot before LoadData reads them.
        Write(SlotTable("platforms"), RecordJson::ToText(DataManager::PlatformArray { platforms }));
        DataManager::ThemeArray themes;
        for (const char* key : { "pirates", "robots" }) {
            GameTheme theme;
            theme.key = key;
            theme.titleKey = std::string("theme_") + key;
            themes.themes.push_back(theme);
        }
        Write(SlotTable("themes"), RecordJson::ToText(themes));
        catalogue = std::make_unique<DataManager>(std::vector<GameGenre> { Genre("action"), Genre("puzzle") });
        catalogue->LoadData();
        // A date that the test stored wins; otherwise the game begins on 1 January 1995.
        if (!SavesController::HasFile("time_data"))
            StoreDate(1, 1, 1995);
        clock = std::make_unique<TimeController>(DaySteps {});
        clock->LoadData();
        market = std::make_unique<GameStateController>();
        market->LoadGameState();
        return *market;
    }

    static GameGenre Genre(const std::string& key)
    {
        GameGenre genre;
        genre.key = key;
        genre.titleKey = "genre_" + key;
        genre.iconKey = "icon." + key;
        return genre;
    }

    float Share(const std::string& key) const { return GameStateController::GetPlatformPopularity(key); }

    // Declared before the controllers, so it is built before them and destroyed after them.
    RecordingWorld world;
    std::unique_ptr<DataManager> catalogue;
    std::unique_ptr<TimeController> clock;
    std::unique_ptr<GameStateController> market;
};

} // namespace brannoch::testing
