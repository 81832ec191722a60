/*
 * Founds companies in a save folder on disk and checks what ends up in their slots. There are two
 * ways in: CreateSave does everything in one call, while a company with mods has its slot folder
 * prepared first, then the copy polled to its end, then the save created in the prepared slot. The
 * random seed, the balance values and the tweens sit behind static access and would outlast a
 * test, so the fixture resets them around each one. The last test covers slots that still hold
 * files the settings know nothing of.
 */
#include "menu/CompanyCreationController.h"

#include "core/balance/BalanceValuesController.h"
#include "core/random/GameRandom.h"
#include "core/saves/SaveFolderFixture.h"
#include "core/scenes/SceneTestParts.h"
#include "core/scenes/ScenesController.h"
#include "menu/wizard/CompanyWizard.h"
#include "menu/wizard/ModsCopy.h"
#include "platform/time/Tweener.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

namespace brannoch {
namespace {

/// The save folder with the scene changer around it, as in the menu where companies are founded.
class CompanyCreationControllerTest : public testing::SaveFolderFixture {
protected:
    CompanyCreationControllerTest()
        : scenes(loader, &saving)
    {
        GameRandom::Reset();
        BalanceValuesController::Reset();
    }
    ~CompanyCreationControllerTest() override
    {
        // This runs before the members are destroyed, so no tween is left that could reach the
        // scene changer or the loader after they are gone.
        Tweener::Instance().KillAll();
        GameRandom::Reset();
        BalanceValuesController::Reset();
    }

    /// A mod folder in the data folder's "Mods" with a config and a file of its own.
    std::filesystem::path InstallMod(const std::string& folder)
    {
        const std::filesystem::path path = data / "Mods" / folder;
        WriteRaw(path / "mod_config.json", R"({"title":")" + folder + R"(","creator":"Rin"})");
        WriteRaw(path / "maps" / "big.json", "{}");
        return path;
    }

    // Sleeps 5 ms between polls and gives up after 500 rounds, about 2.5 s at the least. The state
    // returned can then still be Copying, which is why callers assert on Copied.
    static ModsCopy::State CopyToTheEnd(ModsCopy& copy)
    {
        for (int i = 0; i < 500 && copy.Poll() == ModsCopy::State::Copying; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return copy.GetState();
    }

    // Members are built in the order of declaration, and scenes takes the loader and the log in
    // its constructor, so both must stay above it.
    testing::FakeSceneLoader loader;
    testing::SavingLog saving;
    ScenesController scenes;
};

TEST_F(CompanyCreationControllerTest, ANewCompanyStoresItsNameTrimmedAndItsCharactersAsTyped)
{
    CompanyCreationController::NewCompany company;
    // Only the outer spaces of the company's name go; the one between the words stays.
    company.name = "  Moss Lantern ";
    company.characterName = "  Ada  ";
    company.difficulty = SaveInfo::Difficulty::Vantor;
    ASSERT_TRUE(CompanyCreationController::CreateSave(company));

    const SaveInfo info = SavesController::ReadSaveInfo(0);
    EXPECT_EQ(info.companyName, "Moss Lantern");
    EXPECT_EQ(info.difficulty, SaveInfo::Difficulty::Vantor);
    const nlohmann::json record = nlohmann::json::parse(SavesController::GetFile("company_data", ""));
    EXPECT_EQ(record["name"], "Moss Lantern");
    // No logo was chosen: the company has the one the wizard opens with, not an empty logo on black.
    const CompanyWizard wizard;
    EXPECT_EQ(record["logoKey"], CompanyWizard::DefaultLogo);
    EXPECT_FLOAT_EQ(record["logoGradientData"]["color1"]["b"].get<float>(), wizard.gradientColor1.b);
    EXPECT_FLOAT_EQ(record["logoGradientData"]["color2"]["g"].get<float>(), wizard.gradientColor2.g);
    // The quotes belong to the text searched for, so a name that lost its leading or trailing
    // spaces would not match.
    EXPECT_NE(SavesController::GetFile("employees_data", "").find("\"  Ada  \""), std::string::npos);
    // The difficulty is stored as a number, 1 for Vantor, so renumbering the enumerators would
    // change what a stored save means.
    EXPECT_NE(Plain(Slot(0) / "save_info.json").find("\"difficulty\":1"), std::string::npos);
    EXPECT_EQ(SavesController::GetIntSetting("saves_number", 0), 1);
    // Made in the menu, before any game scene: the company's seed still goes into its slot.
    ASSERT_TRUE(std::filesystem::exists(Slot(0) / "random_seed"));
    EXPECT_EQ(SavesController::ReadFile("random_seed"), std::to_string(GameRandom::Seed()));
}

TEST_F(CompanyCreationControllerTest, TheFourthCompanyTakesSlotThreeWithItsModsEachInItsOwnFolder)
{
    // Three saves take slots 0 to 2, so the next free index is 3.
    for (const char* name : { "One", "Two", "Three" })
        NewCompany(name, 1000);
    ASSERT_EQ(CompanyCreationController::NextSlot(), 3);
    const auto big = InstallMod("big_maps");
    const auto old = InstallMod("old_consoles");

    CompanyCreationController::PrepareSlotFolder(3);
    ModsCopy copy({ { { .title = "Old", .creator = "Rin" }, old }, { { .title = "Big", .creator = "Rin" }, big } },
        SavesController::GetSaveDirectory(3));
    ASSERT_EQ(CopyToTheEnd(copy), ModsCopy::State::Copied);
    // CreateSave would clear the slot's leftovers, Mods included, as the last test shows. This
    // call keeps what the copy has just put there.
    ASSERT_TRUE(CompanyCreationController::CreateSaveInPreparedSlot({}));

    // The target folder takes the name of the source folder, not the title: "Big" lands in
    // big_maps.
    EXPECT_TRUE(std::filesystem::exists(Slot(3) / "Mods" / "big_maps" / "maps" / "big.json"));
    EXPECT_TRUE(std::filesystem::exists(Slot(3) / "Mods" / "old_consoles" / "mod_config.json"));
    EXPECT_EQ(SavesController::GetSaveId(), 3);
    EXPECT_EQ(SavesController::GetIntSetting("saves_number", 0), 4);
}

TEST_F(CompanyCreationControllerTest, AModThatCannotBeCopiedIsLeftOutAndTheOthersStillArrive)
{
    const auto big = InstallMod("big_maps");
    const auto old = InstallMod("old_consoles");
    // The missing mod comes first, so a copy that stopped at its first failure would bring neither
    // of the others.
    ModsCopy copy({ { { .title = "Gone", .creator = "Rin" }, data / "Mods" / "gone" },
                      { { .title = "Big", .creator = "Rin" }, big }, { { .title = "Old", .creator = "Rin" }, old } },
        SavesController::GetSaveDirectory(0));
    ASSERT_EQ(CopyToTheEnd(copy), ModsCopy::State::Copied);
    // The index also moves past the mod that failed: 3 means all three entries were dealt with,
    // and the final state is still Copied.
    EXPECT_EQ(copy.Index(), 3);
    EXPECT_FALSE(std::filesystem::exists(Slot(0) / "Mods" / "gone"));
    EXPECT_TRUE(std::filesystem::exists(Slot(0) / "Mods" / "big_maps" / "maps" / "big.json"));
    EXPECT_TRUE(std::filesystem::exists(Slot(0) / "Mods" / "old_consoles" / "mod_config.json"));
}

TEST_F(CompanyCreationControllerTest, ANewSlotStartsEmptyAndNeverLosesAnEarlierSave)
{
    // A company founded but never saved (the game was closed at once) left its files and mods; the count never
    // reached the settings.
    WriteRaw(Slot(0) / "themes.json", R"(["horror"])");
    WriteRaw(Slot(0) / "Mods" / "old" / "mod_config.json", "{}");
    ASSERT_TRUE(CompanyCreationController::CreateSave({}));
    EXPECT_FALSE(std::filesystem::exists(Slot(0) / "themes.json"));
    EXPECT_FALSE(std::filesystem::exists(Slot(0) / "Mods"));
    // The new company's own themes go under GameData, so a themes.json directly in the slot can
    // only be the leftover.
    EXPECT_TRUE(std::filesystem::exists(Slot(0) / "GameData" / "themes.json"));

    // A played slot the settings lost count of is moved aside whole.
    WriteRaw(Slot(1) / "save_data.json", "kept");
    CompanyCreationController::PrepareSlotFolder(1);
    // The second call finds the slot already gone and must leave the folder set aside by the first
    // as it is.
    CompanyCreationController::PrepareSlotFolder(1);
    EXPECT_FALSE(std::filesystem::exists(Slot(1)));
    EXPECT_EQ(ReadRaw(SaveData() / "Save1 set aside" / "save_data.json"), "kept");
    // Setting a slot aside does not touch the count, which still stands for the one company
    // created above.
    EXPECT_EQ(SavesController::GetIntSetting("saves_number", 0), 1);
}

} // namespace
} // namespace brannoch
