/*
 * Builds a complete small studio for each rating test and takes it down again afterwards. The
 * constructor prepares the save, the random seed and the balance values, writes a small catalogue,
 * and then creates the controllers in an order where later ones find the earlier ones loaded. The
 * fixture also plays the part of the development and sales screens: the rating controller asks it
 * for compatibility rates, the anti-cheat boost and the recommended price, and it answers from
 * plain fields that a test may change at any time before the call. MakeGame and Release supply the
 * games and the company's history.
 */
#pragma once

#include "core/balance/BalanceValuesController.h"
#include "core/company/CompanyDataController.h"
#include "core/data/CatalogueFixture.h"
#include "core/data/DataManager.h"
#include "core/finances/FinancesController.h"
#include "core/random/GameRandom.h"
#include "core/saves/RecordJson.h"
#include "core/time/TimeController.h"
#include "development/rating/RatingController.h"
#include "development/reviews/ReviewsController.h"
#include "platform/config/Config.h"
#include "studio/research/Researches.h"
#include "support/QuietStudio.h"

#include <memory>

namespace brannoch::testing {

/// A founded studio in the game scene whose slot brings its own small themes and platforms, with the critics and
/// what they ask of the development screens and of sales set by the test.
class RatingFixture : public CatalogueFixture, public QuietStudio, public RatingServices {
protected:
    RatingFixture()
    {
        // The release saves, and a save is sealed with the configured key: each test brings its own.
        Config config;
        config.Merge(R"({"cipher_key":"Rating0fixture0key000024"})", "test");
        Config::Set(config);
        context.inGameScene = true;
        context.customData = true;
        saves.ReplaceSave(SavesController::CreateSave(), {});
        // A fixed seed gives every test the same sequence of random draws.
        GameRandom::Initialize(5);
        BalanceValuesController::LoadBalanceValues();
        // The tables must be written before the catalogue below loads, or it would not pick up the
        // themes and platforms the tests name.
        WriteCatalogue();
        catalogue = std::make_unique<DataManager>(DataManager::SceneGenres());
        catalogue->LoadData();
        finances = std::make_unique<FinancesController>(*this);
        finances->LoadData();
        clock = std::make_unique<TimeController>(DaySteps {});
        clock->LoadData();
        company = std::make_unique<CompanyDataController>(*this);
        company->LoadData();
        // The fixture passes itself as the services. Its answer fields already hold their
        // defaults, because members are initialised before the constructor's body runs.
        rating = std::make_unique<RatingController>(*this);
        rating->LoadData();
    }
    ~RatingFixture() override
    {
        // Controllers go in the reverse of the order they were created, and explicitly. Left to
        // the members' own destruction they would outlive this body, and with it the resets of the
        // random generator and the balance values below.
        reviews.reset();
        rating.reset();
        research.reset();
        company.reset();
        clock.reset();
        finances.reset();
        catalogue.reset();
        GameRandom::Reset();
        BalanceValuesController::Reset();
    }

    /// Themes and platforms whose fits the tests name: "space" and "pirates" make a combination; "robots" says
    /// nothing of strategy.
    void WriteCatalogue()
    {
        // The gaps are deliberate: "robots" has no value for strategy and none for any audience,
        // so tests can see the neutral 60 stand in for both.
        DataManager::ThemeArray themes;
        themes.themes
            = { Theme("space", { { "action", 100 }, { "strategy", 40 } }, { { "kids", 70 }, { "adults", 50 } }),
                  Theme("pirates", { { "action", 100 }, { "strategy", 100 } }, { { "kids", 90 } }),
                  Theme("robots", { { "action", 85 }, { "puzzle", 40 } }, {}) };
        // A combination is the two theme keys joined by a dot. A game on both gets a tenth on top
        // of its average fit.
        themes.themeCombos = { "space.pirates" };
        Write(SlotTable("themes"), RecordJson::ToText(themes));
        // The odd 41 makes averages that do not come out whole: (90 + 60 + 41 + 60) / 4 = 62.75,
        // which the tests expect as 62.
        DataManager::PlatformArray platforms;
        platforms.platforms
            = { Platform("alpha", "Alpha 64", { { "action", 90 }, { "strategy", 60 } }, { { "kids", 90 } }),
                  Platform("beta", "Beta Box", { { "action", 41 }, { "strategy", 60 } }, { { "kids", 30 } }) };
        Write(SlotTable("platforms"), RecordJson::ToText(platforms));
    }

    static IntDictionary Values(std::initializer_list<std::pair<const char*, std::int32_t>> values)
    {
        IntDictionary dictionary;
        for (const auto& [key, value] : values)
            dictionary.Set(key, value);
        return dictionary;
    }
    static GameTheme Theme(const std::string& key, std::initializer_list<std::pair<const char*, std::int32_t>> genres,
        std::initializer_list<std::pair<const char*, std::int32_t>> audiences)
    {
        GameTheme theme;
        theme.key = key;
        theme.titleKey = "theme_" + key;
        theme.genresCompatibility = Values(genres);
        theme.targetAudienceCompatibility = Values(audiences);
        return theme;
    }
    static GamingPlatform Platform(const std::string& key, const std::string& title,
        std::initializer_list<std::pair<const char*, std::int32_t>> genres,
        std::initializer_list<std::pair<const char*, std::int32_t>> audiences)
    {
        GamingPlatform platform;
        platform.key = key;
        platform.title = title;
        platform.genresCompatibility = Values(genres);
        platform.targetAudienceCompatibility = Values(audiences);
        return platform;
    }

    /// A small game on "space", made without an own engine.
    static Game MakeGame(const std::string& title = "Star Lanes")
    {
        Game game;
        game.title = title;
        game.genres = { "action" };
        game.themes = { "space" };
        game.platforms = { "alpha" };
        game.engine = -1;
        game.gameSize = "Small";
        // These amounts equal the floors used for a company without history, so an unchanged game
        // measures exactly 1 on technology, design and all four aspects.
        game.technology = 30;
        game.design = 30;
        game.gameplay = 3000;
        game.visuals = 3000;
        game.narrative = 3000;
        game.polish = 3000;
        return game;
    }
    /// Releases the game as the release screens do once it is rated.
    static void Release(Game game, float rating, const std::string& date = "01.01.1995")
    {
        // Rating and date go onto the function's own copy before it is moved into the company's
        // list, so the caller's game stays as it was. The date is fixed unless a test passes one,
        // which matters where days since a release are counted.
        game.rating = rating;
        game.releaseDate = date;
        CompanyDataController::AddGame(std::move(game));
    }

    // RatingServices
    std::int32_t FeatureCompatibilityRate(
        const std::vector<const GameFeature*>& features, const std::vector<std::string>&) const override
    {
        // Records how many features the controller passed on, so a test can check which of them
        // were filtered out before the question was asked.
        featuresAsked = features.size();
        return featureRate;
    }
    std::int32_t KeyFeaturesCompatibilityRate(const Game&) const override { return keyFeatureRate; }
    // A game without anti-cheat has an empty key and gets no boost, whatever the test has set.
    std::int32_t AnticheatSalesBoost(const std::string& key) const override { return key.empty() ? 0 : boost; }
    float RecommendedPrice(const Game&) const override { return recommendedPrice; }

    std::int32_t featureRate = 60;
    std::int32_t keyFeatureRate = 60;
    std::int32_t boost = 0;
    float recommendedPrice = 0;
    // Mutable because the service method that writes it is const.
    mutable std::size_t featuresAsked = 0;

    std::unique_ptr<DataManager> catalogue;
    std::unique_ptr<FinancesController> finances;
    std::unique_ptr<TimeController> clock;
    std::unique_ptr<CompanyDataController> company;
    // The constructor leaves this empty, so the tests run without any research. Resetting an empty
    // pointer in the destructor does nothing.
    std::unique_ptr<Researches> research;
    std::unique_ptr<RatingController> rating;
    std::unique_ptr<ReviewsController> reviews;
};

} // namespace brannoch::testing
