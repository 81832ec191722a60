#pragma once

#include "core/company/CompanyDataController.h"
#include "core/random/GlobalRandom.h"
#include "development/consoles/rating/ConsoleRatingController.h"
#include "development/consoles/rating/ConsoleReviewsController.h"
#include "development/rating/RatingFixture.h"

namespace brannoch::testing {

/// A founded studio with the hardware critics, whose pens write from a small table the test can read back.
class ConsoleRatingFixture : public RatingFixture {
protected:
    ConsoleRatingFixture()
        : pens(Table())
    {
        GlobalRandom::Seed(7);
    }
    ~ConsoleRatingFixture() override { GlobalRandom::SeedFromEntropy(); }

    static ConsoleReviewsController::Variants Table()
    {
        ConsoleReviewsController::Variants table;
        for (const char* opening : { "terrible", "bad", "mediocre", "good", "great", "amazing" })
            table[std::string("overall.") + opening] = { std::string(opening) + " one", std::string(opening) + " two" };
        for (const char* category :
            { "technologyPoints", "designPoints", "cpuPoints", "gpuPoints", "ramPoints", "storagePoints" }) {
            for (const char* band : { "terrible", "bad", "mediocre", "good", "amazing" }) {
                const std::string key = std::string(category) + "." + band;
                table[key] = { key + " first", key + " second" };
            }
        }
        for (const char* bugs : { "no_bugs", "some_bugs", "many_bugs" })
            table[bugs] = { std::string(bugs) + " first", std::string(bugs) + " second" };
        return table;
    }

    /// A console that meets the floors a first console is measured against, sold at 1.4 times its cost.
    static PlayerConsole MakeConsole(const std::string& title = "Kestrel")
    {
        PlayerConsole console;
        console.title = title;
        console.technology = 500;
        console.design = 500;
        console.consoleAspects = { 250000, 250000, 250000, 250000 };
        console.productionCost = 200;
        console.price = 280;
        console.graphicsTechnologies = { 0 };
        return console;
    }

    /// A console already released, as the hand-over stores it.
    static void Released(PlayerConsole console, float rating, const std::string& date)
    {
        console.rating = rating;
        console.releaseDate = date;
        CompanyDataController::AddConsole(std::move(console));
    }

    ConsoleRatingController critics;
    ConsoleReviewsController pens;
};

} // namespace brannoch::testing
