/*
 * Drives the save slot list of the main menu against save folders on disk and checks both what it
 * shows and which company stays loaded. Each test founds companies, prepares their slots, opens
 * the page and then calls the selector as a player's click would. The rows and the SavesController
 * state are two views of the same slots, so several tests compare them after a change. Page
 * changes take time, so the tests step a menu clock themselves and replace the animator's random
 * draws by fixed ones.
 */
#include "menu/slots/SaveSelectorController.h"
#include "core/saves/SaveFolderFixture.h"
#include "menu/MainMenuAnimator.h"
#include "menu/MenuTestClock.h"

namespace brannoch {

namespace {
using Outcome = SaveSelectorController::Outcome;

// Both draws return their lower bound, so animations that ask for a random value get the same one
// in every run.
MainMenuAnimator::Draws Fixed()
{
    return { [](float min, float) { return min; }, [](int min, int) { return min; } };
}

// Members are built in the order they stand in and destroyed in reverse, so the clock and the
// animator exist before the selector does and outlive it. The base fixture's `saves` outlives all
// three.
class SaveSelectorControllerTest : public testing::SaveFolderFixture {
protected:
    /// Founds companies in slots 0, 1, ... and leaves `loaded` loaded, as the menu finds them.
    void Found(std::initializer_list<const char*> names, int loaded)
    {
        // Raised before each use, so balances tell the slots apart: slot 0 gets 101000, slot 1
        // gets 102000.
        std::int64_t balance = 100000;
        for (const char* name : names)
            NewCompany(name, balance += 1000);
        // Names the slot explicitly, so the tests don't depend on which one founding leaves
        // loaded.
        saves->LoadSave(loaded);
    }

    /// Plays slot `slot` to `day` and backs it up, as a monthly step does.
    void BackUpOn(int slot, int day)
    {
        // A failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_TRUE(saves->LoadSave(slot));
        // Companies are looked up by slot number, which fits as long as they were founded in slot
        // order and none was deleted.
        Company& company = companies[slot];
        EnterGame(company);
        company.day = day;
        company.balance += 500;
        SavesController::MakeBackup();
        RunFrames();
        LeaveGame();
    }

    // Opens the page and runs the clock for half a second, long enough for the page to count as
    // active.
    SaveSelectorController& Open()
    {
        Selector().OpenSavesSelection();
        menuClock.Run(0.5);
        return Selector();
    }

    // Names in row order; a row whose summary can't be read contributes an empty string, so
    // positions still match slot numbers.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const SaveSlotRow& row : Selector().Rows())
            names.push_back(row.CompanyName());
        return names;
    }
    std::vector<bool> Selection() const
    {
        std::vector<bool> selected;
        for (const SaveSlotRow& row : Selector().Rows())
            selected.push_back(row.Selected());
        return selected;
    }
    /// The name in the loaded company's record.
    std::string LoadedName() const
    {
        // Reads through SavesController, not through the rows, so it shows what is really loaded.
        // The search key is 8 characters long, so `start` is the first letter of the name, and the
        // name runs to the next quote. The first such key in the record is the one taken.
        const std::string record = SavesController::GetFile("company_data", "");
        const auto start = record.find(R"("name":")") + 8;
        return record.substr(start, record.find('"', start) - start);
    }

    testing::MenuTestClock menuClock;
    MainMenuAnimator animator { Fixed() };
    // Const, yet it hands out a mutable selector, so the const helpers above can share it with the
    // tests.
    SaveSelectorController& Selector() const { return *list; }

    // Held by pointer so that a test can destroy the selector and build a new one over fresh
    // saves.
    std::unique_ptr<SaveSelectorController> list = std::make_unique<SaveSelectorController>();
};
} // namespace

// Four slots are upset in four ways: 2 can't be deciphered, 3 deciphers but holds a number where
// the name belongs, 4 is readable with a difficulty outside the enum, and 5 is merely counted.
// Slots 0 and 1 must come through unaffected.
TEST_F(SaveSelectorControllerTest, EachSlotShowsItsSummaryAndADamagedSummaryOnlyItsOwnRow)
{
    Found({ "Copper Moth", "Blue Lantern", "Iron Wren", "Dusk Hollow", "Pale Fern" }, 1);
    SaveInfo strange = SavesController::ReadSaveInfo(4);
    strange.difficulty = static_cast<SaveInfo::Difficulty>(7);
    SavesController::WriteSaveInfo(4, strange);
    WriteRaw(Slot(2) / "save_info.json", "not enciphered at all");
    WriteRaw(Slot(3) / "save_info.json", Cipher::Encrypt(R"({"companyName": 5})", Key));
    SavesController::SetIntSetting("saves_number", 6); // slot 5 has no folder at all

    Open();
    ASSERT_EQ(Selector().Rows().size(), 6u);
    EXPECT_EQ(Names(), (std::vector<std::string> { "Copper Moth", "Blue Lantern", "", "", "Pale Fern", "" }));
    EXPECT_EQ(Selection(), (std::vector<bool> { false, true, false, false, false, false }));
    const SaveSlotRow& first = Selector().Rows()[0];
    EXPECT_FALSE(first.Placeholder());
    EXPECT_EQ(first.BalanceText(), "101,000$");
    EXPECT_EQ(first.Date(), "01.01.1995");
    EXPECT_EQ(first.Difficulty(), SaveInfo::Difficulty::Default);
    EXPECT_TRUE(first.OffersCopy());
    EXPECT_FALSE(first.OffersBackups());
    // A placeholder keeps its place in the list and shows a new company's defaults instead of
    // whatever could be read.
    for (const int damaged : { 2, 3, 5 }) {
        const SaveSlotRow& row = Selector().Rows()[static_cast<std::size_t>(damaged)];
        EXPECT_TRUE(row.Placeholder()) << damaged;
        EXPECT_EQ(row.BalanceText(), "1,000,000$");
        EXPECT_EQ(row.Date(), "01.01.1995");
        EXPECT_EQ(row.Difficulty(), SaveInfo::Difficulty::Default);
    }
    EXPECT_FALSE(Selector().Rows()[4].Placeholder());
    // Slot 4 isn't a placeholder: its name survives, and the difficulty alone is empty.
    // Placeholders differ here, as they report Default.
    EXPECT_EQ(Selector().Rows()[4].Difficulty(), std::nullopt) << "an unknown difficulty shows none";
    EXPECT_TRUE(Selector().Page().Active());
}

TEST_F(SaveSelectorControllerTest, SelectingLoadsTheSlotAndAnUnreadableSlotKeepsThePreviousOne)
{
    Found({ "Copper Moth", "Blue Lantern", "Iron Wren" }, 0);
    // -1 unloads, so the page opens with no row selected.
    saves->LoadSave(-1);
    Open();
    EXPECT_EQ(Selection(), (std::vector<bool> { false, false, false }));
    EXPECT_EQ(Selector().LoadSave(2), Outcome::Done);
    EXPECT_EQ(Selection(), (std::vector<bool> { false, false, true }));
    EXPECT_EQ(Selector().LoadSave(0), Outcome::Done);
    EXPECT_EQ(SavesController::GetSaveId(), 0);
    EXPECT_EQ(LoadedName(), "Copper Moth");
    EXPECT_EQ(Selection(), (std::vector<bool> { true, false, false }));

    // Damages the save itself, not the summary, so the row looks normal and the failure appears on
    // loading.
    WriteRaw(Slot(1) / "save_data.json", "torn");
    EXPECT_EQ(Selector().LoadSave(1), Outcome::Refused);
    EXPECT_EQ(Selection(), (std::vector<bool> { true, false, false }));
    EXPECT_EQ(SavesController::GetSaveId(), 0);
    // The next save writes the company in memory into its own slot, never into the one that failed.
    SavesController::Save();
    // Slot 1 keeps its torn bytes, and slot 0 now holds the company that stayed in memory.
    EXPECT_EQ(ReadRaw(Slot(1) / "save_data.json"), "torn");
    EXPECT_EQ(LoadedCompany(0), CompanyRecord(companies[0]));
}

// Deleting closes the gap, so later slots move down by one. With slots 0 to 2 and slot 2 loaded,
// deleting 0 leaves the same company loaded as number 1.
TEST_F(SaveSelectorControllerTest, DeletingKeepsTheRowsAndTheLoadedCompanyInStep)
{
    // `count` slots are founded, `loaded` is the slot loaded before the deletion and `loadedAfter`
    // the number expected after it; -1 stands for none.
    struct Case {
        const char* what;
        int count;
        int loaded;
        int deleted;
        int loadedAfter;
        const char* companyAfter;
    };
    const std::vector<Case> cases {
        { "the loaded slot: the next one takes its place", 3, 1, 1, 1, "Slot 2" },
        { "the loaded last slot: the one before it", 3, 2, 2, 1, "Slot 1" },
        { "a slot before the loaded one: same company, new number", 3, 2, 0, 1, "Slot 2" },
        { "the only slot: none is loaded", 1, 0, 0, -1, "" },
        { "none loaded: only the rows change", 3, -1, 1, -1, "" },
        { "a slot after the loaded one", 3, 0, 2, 0, "Slot 0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty folder. The selector goes before the saves it works on,
        // and both go before their files are removed.
        list.reset();
        saves.reset();
        std::filesystem::remove_all(SaveData());
        companies.clear();
        StartSaves();
        list = std::make_unique<SaveSelectorController>();
        for (int slot = 0; slot < c.count; ++slot)
            NewCompany("Slot " + std::to_string(slot), 1000);
        saves->LoadSave(c.loaded);
        Open();

        Selector().DeleteSave(c.deleted);
        // Names keep their founding number after the slots are renumbered, so they reveal which
        // company moved where.
        std::vector<std::string> names;
        for (int slot = 0; slot < c.count; ++slot) {
            if (slot != c.deleted)
                names.push_back("Slot " + std::to_string(slot));
        }
        EXPECT_EQ(Names(), names);
        for (int row = 0; row < static_cast<int>(Selector().Rows().size()); ++row) {
            EXPECT_EQ(Selector().Rows()[static_cast<std::size_t>(row)].Id(), row);
            // When `loadedAfter` is -1 no row number equals it, so this also checks that nothing
            // is selected.
            EXPECT_EQ(Selector().Rows()[static_cast<std::size_t>(row)].Selected(), row == c.loadedAfter);
        }
        EXPECT_EQ(SavesController::GetSaveId(), c.loadedAfter);
        // With nothing loaded there is no record to take a name from.
        if (c.loadedAfter >= 0) {
            EXPECT_EQ(LoadedName(), c.companyAfter);
        }
        EXPECT_EQ(SavesController::GetIntSetting("saves_number", 0), c.count - 1);
    }
}

TEST_F(SaveSelectorControllerTest, DuplicatingAddsARowForTheCopyButNotForASlotWithBackups)
{
    Found({ "Copper Moth", "Blue Lantern" }, 1);
    BackUpOn(1, 3);
    saves->LoadSave(1);
    Open();
    Selector().DuplicateSave(0);
    ASSERT_EQ(Selector().Rows().size(), 3u);
    const SaveSlotRow& copy = Selector().Rows()[2];
    // The copy goes to the end, so existing slot numbers, and with them the selection, stay as
    // they were.
    EXPECT_EQ(copy.Id(), 2);
    EXPECT_EQ(copy.CompanyName(), "Copper Moth");
    EXPECT_EQ(copy.BalanceText(), Selector().Rows()[0].BalanceText());
    EXPECT_EQ(copy.Date(), Selector().Rows()[0].Date());
    EXPECT_EQ(copy.Difficulty(), Selector().Rows()[0].Difficulty());
    EXPECT_EQ(Selection(), (std::vector<bool> { false, true, false }));

    // A row offers either its backups or a copy, and calling DuplicateSave directly on a slot with
    // backups throws before the count changes.
    EXPECT_TRUE(Selector().Rows()[1].OffersBackups());
    EXPECT_FALSE(Selector().Rows()[1].OffersCopy());
    EXPECT_THROW(Selector().DuplicateSave(1), std::logic_error);
    EXPECT_EQ(SavesController::GetIntSetting("saves_number", 0), 3);
}

TEST_F(SaveSelectorControllerTest, RestoringABackupUpdatesTheRowAndReturnsToTheSlotList)
{
    Found({ "Copper Moth", "Blue Lantern" }, 0);
    BackUpOn(1, 3);
    BackUpOn(1, 5);
    // Slot 1 is saved on day 9 without a backup, so its current state differs from both backups,
    // of days 3 and 5.
    companies[1].day = 9;
    ASSERT_TRUE(saves->LoadSave(1));
    EnterGame(companies[1]);
    SavesController::Save();
    LeaveGame();
    // Slot 0 is loaded while slot 1 is restored, which lets the end of the test show that
    // restoring doesn't switch companies.
    saves->LoadSave(0);
    Open();
    EXPECT_EQ(Selector().Rows()[1].Date(), "09.01.1995");

    Selector().OpenBackups(1);
    menuClock.Run(0.5);
    EXPECT_TRUE(Selector().BackupsShown());
    EXPECT_TRUE(Selector().BackupsPage().Active());
    EXPECT_FALSE(Selector().SlotList().Active());
    ASSERT_EQ(Selector().ShownBackups().size(), 2u);
    EXPECT_EQ(Selector().ShownBackups()[0].gameDate, "05.01.1995");

    // The list runs from newest to oldest, so index 1 is day 3. Restoring it also drops day 5,
    // which lies after the restored state.
    EXPECT_EQ(Selector().RestoreBackup(1), Outcome::Done);
    menuClock.Run(0.5);
    EXPECT_FALSE(Selector().BackupsShown());
    EXPECT_TRUE(Selector().SlotList().Active());
    const SaveSlotRow& row = Selector().Rows()[1];
    EXPECT_EQ(row.Date(), "03.01.1995");
    EXPECT_FALSE(row.OffersBackups()) << "the restored and every newer backup are gone";
    EXPECT_TRUE(row.OffersCopy());
    EXPECT_EQ(Selection(), (std::vector<bool> { true, false }));
    EXPECT_EQ(SavesController::GetSaveId(), 0);
}

TEST_F(SaveSelectorControllerTest, OnlyBackupsWhoseFoldersAreThereAreOfferedOrRestored)
{
    Found({ "Copper Moth" }, 0);
    BackUpOn(0, 3);
    BackUpOn(0, 5);
    saves->LoadSave(0);
    const std::vector<SaveInfo::BackupData> listed = SavesController::Backups();
    ASSERT_EQ(listed.size(), 2u);
    // The summary still lists this backup, but without its folder the row must not offer it.
    std::filesystem::remove_all(SaveData() / listed[0].path);
    Open();
    ASSERT_EQ(Selector().Rows()[0].Backups().size(), 1u);

    Selector().OpenBackups(0);
    ASSERT_EQ(Selector().ShownBackups().size(), 1u);
    // This folder vanishes while the list is already on show, so RestoreBackup has to look at the
    // disk again and not rely on what it displayed.
    std::filesystem::remove_all(SaveData() / listed[1].path);
    const std::string before = Plain(Slot(0) / "save_info.json");
    EXPECT_EQ(Selector().RestoreBackup(0), Outcome::Refused);
    // A refused restore leaves the slot's summary untouched.
    EXPECT_EQ(Plain(Slot(0) / "save_info.json"), before);
    EXPECT_TRUE(Selector().ShownBackups().empty());
    EXPECT_FALSE(Selector().BackupsShown()) << "with none left the list returns to the slots";
    EXPECT_TRUE(Selector().Rows()[0].OffersCopy());
    EXPECT_TRUE(Selector().Rows()[0].Selected());
}

TEST_F(SaveSelectorControllerTest, BackLeavesTheBackupsFirstThenClosesThePage)
{
    Found({ "Copper Moth" }, 0);
    BackUpOn(0, 3);
    saves->LoadSave(0);
    Open();
    Selector().OpenBackups(0);
    menuClock.Run(0.5);
    // The same button acts by what is shown: the first click goes from the backups to the slots,
    // the second closes the page.
    Selector().CloseButtonClick();
    menuClock.Run(0.5);
    EXPECT_FALSE(Selector().BackupsShown());
    EXPECT_TRUE(Selector().Page().Active());
    Selector().CloseButtonClick();
    menuClock.Run(0.5);
    EXPECT_FALSE(Selector().Page().Active());
    EXPECT_FALSE(Selector().CloudBlockShown()) << "no cloud copies in the game yet";
}

} // namespace brannoch
