/*
 * Sets up the studio that the research tests run on: a SavesController with a fresh save, then the
 * books and the company record, each loaded in turn. The research tree comes later, when a test
 * calls Load, so a stored record has to be put in place with Store before that. The fixture is
 * itself the GameProgress that gets connected, so questions about progress are answered by its
 * overrides, and a test moves the clock by writing `days`.
 */
#pragma once

#include "core/company/CompanyDataController.h"
#include "core/conditions/GameProgress.h"
#include "core/finances/FinancesController.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "studio/research/Researches.h"
#include "support/OwnDataFolder.h"
#include "support/QuietStudio.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace brannoch::testing {

/// A studio with books, a company record and a research tree, on a slot kept in memory; the clock's day and the
/// research state it reads are set by the test.
class ResearchFixture : public ::testing::Test, public GameProgress, public QuietStudio {
protected:
    ResearchFixture()
    {
        saves.ReplaceSettings(SavesController::CreateSave(), true);
        saves.ReplaceSave(SavesController::CreateSave(), {});
        // Connected before the components load, so that whatever asks for the progress during a
        // load reaches this object.
        GameProgress::Connect(this);
        finances = std::make_unique<FinancesController>(*this);
        finances->LoadData();
        company = std::make_unique<CompanyDataController>(*this);
        company->LoadData();
    }
    ~ResearchFixture() override
    {
        // Taken down in the reverse order of construction, research first. The progress pointer is
        // cleared last because this object is about to go.
        research.reset();
        company.reset();
        finances.reset();
        GameProgress::Connect(nullptr);
    }

    static ResearchTechnology Technology(const std::string& key, std::int32_t points, std::int64_t money,
        std::int32_t days, std::vector<std::string> conditions = {})
    {
        ResearchTechnology technology;
        technology.key = key;
        technology.categoryKey = "features";
        technology.titleKey = key;
        technology.researchPointsRequired = points;
        technology.moneyRequired = money;
        technology.daysRequired = days;
        technology.appearanceConditions = std::move(conditions);
        return technology;
    }
    static ResearchTechnology Levelled(const std::string& key, std::int32_t defaultLevel, std::int32_t maxLevel)
    {
        ResearchTechnology technology = Technology(key, 20, 40'000, 10);
        technology.isMultiLevel = true;
        technology.defaultLevel = defaultLevel;
        technology.maxLevel = maxLevel;
        // Entry 0 is the step from level 1 to level 2: at level 1 the next one costs 40 points,
        // 80,000 and 20 days, at level 2 it costs 60, 120,000 and 30.
        technology.researchPointsPerLevel = { 40, 60 };
        technology.moneyPerLevel = { 80'000, 120'000 };
        technology.daysPerLevel = { 20, 30 };
        return technology;
    }

    /// Loads the research component from `table` and the slot's stored record, as the load step does.
    Researches& Load(std::vector<ResearchTechnology> table)
    {
        // The old component is destroyed before the new one is made, so the two do not exist
        // together. A reference returned by an earlier Load is invalid from here on.
        research.reset();
        research = std::make_unique<Researches>();
        research->LoadData(std::move(table));
        return *research;
    }
    void Store(const Researches::SaveDataStruct& data)
    {
        StringDictionary files;
        files.Set(Researches::FileKey, RecordJson::ToText(data));
        saves.ReplaceSave(SavesController::CreateSave(), files);
    }
    void SetBalance(std::int64_t balance)
    {
        // Books the difference, which may be negative: from 100,000 to a target of 25,000 it adds
        // -75,000.
        FinancesController::AddMoney(balance - FinancesController::Balance(), FinancesController::IncomeType::Game);
    }

    // GameProgress
    float CharacterLevel() const override { return 1; }
    bool IsTechnologyResearched(const std::string& key) const override
    {
        return Researches::Exists() && Researches::CheckTechnologyResearched(key);
    }
    std::int32_t TotalDays() const override { return days; }
    std::int32_t EmployeesNumber() const override { return 1; }
    std::int32_t GamesDeveloped() const override { return 0; }
    std::int32_t FeatureLevel(const std::string&) const override { return 1; }

    OwnDataFolder data; // saves go to a folder of the test's own, never to the player's
    SavesController saves;
    std::int32_t days = 1;
    std::unique_ptr<FinancesController> finances;
    std::unique_ptr<CompanyDataController> company;
    std::unique_ptr<Researches> research;
};

} // namespace brannoch::testing
