#include "player/ScriptedPlayer.h"

#include "app/world/GameWorld.h"
#include "core/balance/BalanceValuesController.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/market/GameStateController.h"
#include "core/random/GameRandom.h"
#include "core/saves/SaveFolderFixture.h"
#include "core/scenes/SceneTestParts.h"
#include "core/scenes/ScenesController.h"
#include "core/text/LanguageController.h"
#include "core/time/TimeController.h"
#include "development/creation/PickerTiles.h"
#include "platform/crypto/Cipher.h"
#include "platform/time/Tweener.h"

#include <algorithm>
#include <functional>
#include <map>

namespace brannoch {
namespace {

/// A played slot whose files name something that the catalogue no longer holds, as a removed mod or custom data
/// files switched off leave it: it loads, plays on, and keeps the player's records when it is saved again.
class MissingCatalogueEntriesTest : public testing::SaveFolderFixture {
protected:
    MissingCatalogueEntriesTest()
        : scenes(loader, &saving)
    {
        GameRandom::Reset();
        BalanceValuesController::Reset();
    }
    ~MissingCatalogueEntriesTest() override
    {
        Tweener::Instance().KillAll();
        GameRandom::Reset();
        BalanceValuesController::Reset();
    }

    /// Renames `from` to `to` wherever it stands as a whole text in a file of the slot, the slot's own theme list
    /// aside.
    void RenameInSlot(int slot, const std::string& from, const std::string& to)
    {
        const std::string quotedFrom = "\"" + from + "\"";
        const std::string quotedTo = "\"" + to + "\"";
        for (const auto& entry : std::filesystem::directory_iterator(Slot(slot))) {
            if (!entry.is_regular_file() || entry.path().filename() == DataManager::SlotThemesFile)
                continue;
            std::string text;
            try {
                text = Plain(entry.path());
            } catch (const std::exception&) {
                continue;
            }
            bool changed = false;
            for (std::size_t at = text.find(quotedFrom); at != std::string::npos;
                 at = text.find(quotedFrom, at + quotedTo.size())) {
                text.replace(at, quotedFrom.size(), quotedTo);
                changed = true;
            }
            if (changed)
                WriteRaw(entry.path(), Cipher::Encrypt(text, Key));
        }
    }

    /// Whether any file of the slot names `key` as a whole text.
    bool SlotNames(int slot, const std::string& file, const std::string& key) const
    {
        return Plain(Slot(slot) / file).find("\"" + key + "\"") != std::string::npos;
    }

    /// The first line logged that tells of a failure, or nothing.
    std::string LoggedFailure() const
    {
        for (const std::string& line : logged) {
            if (line.find("failed") != std::string::npos || line.find("cannot be loaded") != std::string::npos)
                return line;
        }
        return "";
    }

    testing::FakeSceneLoader loader;
    testing::SavingLog saving;
    ScenesController scenes;
};

/// The first platform other than the PC that the player's games came out on, else the market's first.
std::string PlayerPlatform()
{
    for (int index = 0; index < CompanyDataController::GetGamesNumber(); ++index) {
        for (const std::string& key : CompanyDataController::GetGame(index).platforms) {
            if (key != "pc" && DataManager::CheckPlatform(key))
                return key;
        }
    }
    for (const std::string& key : GameStateController::GetAvailablePlatforms()) {
        if (key != "pc")
            return key;
    }
    return "";
}

/// Whether one of the player's first `games` games came out on the platform.
bool GamesNaming(const std::string& platform, int games)
{
    for (int index = 0; index < games; ++index) {
        const auto& platforms = CompanyDataController::GetGame(index).platforms;
        if (std::find(platforms.begin(), platforms.end(), platform) != platforms.end())
            return true;
    }
    return false;
}

/// A catalogue platform that has not come out yet in this slot.
std::string ComingPlatform()
{
    for (const GamingPlatform& platform : DataManager::GetPlatforms()) {
        if (!GameStateController::CheckPlatformAvailable(platform.key)
            && GameStateController::GetPlatformReleaseDate(platform.key) == GameStateController::UnknownDate)
            return platform.key;
    }
    return "";
}

TEST_F(MissingCatalogueEntriesTest, ASlotNamingPlatformsTheCatalogueLacksLoadsPlaysAndKeepsThem)
{
    ScriptedPlayer player(3);
    ASSERT_TRUE(player.FoundCompany("Ferrous Owl"));
    player.PlayYears(1);
    ASSERT_GE(CompanyDataController::GetGamesNumber(), 1);
    const std::string released = PlayerPlatform();
    const std::string coming = ComingPlatform();
    ASSERT_FALSE(released.empty());
    ASSERT_FALSE(coming.empty());
    const int games = CompanyDataController::GetGamesNumber();
    const bool playerUsedIt = GamesNaming(released, games);
    SavesController::Save();
    player.Leave();
    RenameInSlot(0, released, "gone_released");
    RenameInSlot(0, coming, "gone_coming");
    ASSERT_TRUE(SlotNames(0, "game_state.json", "gone_released"));
    ASSERT_TRUE(SlotNames(0, "game_state.json", "gone_coming"));

    StartSaves(); // the program starts again, without the platforms
    ASSERT_TRUE(player.ContinueCompany()) << "the slot loads";
    EXPECT_EQ(CompanyDataController::GetGamesNumber(), games);
    const std::vector<std::string> available = GameStateController::GetAvailablePlatforms();
    EXPECT_TRUE(std::find(available.begin(), available.end(), "gone_released") == available.end())
        << "a platform the catalogue lacks is not offered";
    for (const std::string& key : available) {
        const PickerTiles::Platform tile = PickerTiles::PlatformTile(key);
        EXPECT_FALSE(tile.title.empty()) << key;
    }
    // The lists of games name it as an unknown platform.
    EXPECT_EQ(PickerTiles::PlatformTile("gone_released").title, LanguageController::GetCapString("unknown_platform"));
    player.PlayDays(120); // the market's days, the sales and the rivals' releases on what is left
    EXPECT_EQ(LoggedFailure(), "");
    SavesController::Save();
    player.Leave();
    // The market's state of the platforms is kept for the day the catalogue holds them again.
    EXPECT_TRUE(SlotNames(0, "game_state.json", "gone_released"));
    EXPECT_TRUE(SlotNames(0, "game_state.json", "gone_coming"));
    StartSaves();
    ASSERT_TRUE(player.ContinueCompany());
    EXPECT_GE(CompanyDataController::GetGamesNumber(), games);
    EXPECT_EQ(GamesNaming("gone_released", games), playerUsedIt) << "the player's games still name their platform";
    EXPECT_EQ(LoggedFailure(), "");
}

TEST_F(MissingCatalogueEntriesTest, ASlotNamingOtherEntriesTheCatalogueLacksLoadsAndPlaysOn)
{
    // Each kind of catalogue entry that the player's own records name.
    const std::vector<std::pair<std::string, std::function<std::string()>>> kinds {
        { "genre", [] { return CompanyDataController::GetGame(0).genres.at(0); } },
        { "feature", [] { return CompanyDataController::GetGame(0).mechanicsAndFeatures.at(0); } },
        { "key feature", [] { return CompanyDataController::GetGame(0).keyConceptFeatures.at(0); } },
        { "graphics technology", [] { return CompanyDataController::GetGame(0).graphicsTechnology; } },
    };
    ScriptedPlayer player(5);
    ASSERT_TRUE(player.FoundCompany("Ferrous Owl"));
    player.PlayYears(1);
    ASSERT_GE(CompanyDataController::GetGamesNumber(), 1);
    SavesController::Save();
    std::vector<std::string> keys;
    for (const auto& kind : kinds)
        keys.push_back(kind.second());
    player.Leave();
    std::map<std::filesystem::path, std::string> played;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SaveData())) {
        if (entry.is_regular_file())
            played[entry.path()] = ReadRaw(entry.path());
    }
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        SCOPED_TRACE(kinds[index].first + " " + keys[index]);
        ASSERT_FALSE(keys[index].empty());
        for (const auto& [path, raw] : played)
            WriteRaw(path, raw);
        RenameInSlot(0, keys[index], "gone_" + std::to_string(index));
        logged.clear();
        StartSaves();
        ASSERT_TRUE(player.ContinueCompany()) << "the slot loads";
        player.PlayDays(60);
        SavesController::Save();
        player.Leave();
        StartSaves();
        ASSERT_TRUE(player.ContinueCompany()) << "and loads again once saved";
        EXPECT_EQ(LoggedFailure(), "");
        player.Leave();
    }
}

} // namespace
} // namespace brannoch
